// The description table: titles, texts and keys of the described objects and interface items.
#pragma once

#include <irrlicht.h>

#include <vector>

constexpr irr::s32 maxDescriptionItems = 64;
constexpr irr::s32 maxDescriptionKeys = 8;
constexpr size_t maxDescriptionDesignations = 4;

struct MapDescription {
    irr::s32 keyCount;
    irr::core::stringc keys[maxDescriptionKeys];
    irr::core::stringc title;
    irr::core::stringc text;
    // What else the body is known by ("67P", "C/1995 O1"), for Find.
    std::vector<irr::core::stringc> designations;
};

class MapDescriptions {
  public:
    MapDescriptions();

    // Clears the table and fills it from the file, items in file order. Items beyond the 64th,
    // keys beyond an item's 8th and designations beyond its 4th are read but not stored, with
    // one "ERROR: " line each.
    void loadDescriptions(const irr::core::stringc& fileName);
    // Title and text of the first item with this key; both empty when no item has it.
    void lookupDescription(irr::core::stringc key, irr::core::stringc& title,
                           irr::core::stringc& text) const;

    irr::s32 count;
    MapDescription items[maxDescriptionItems];

  private:
    void clear();
    static void readItem(irr::io::IXMLReader* xml, MapDescription& item,
                         const irr::core::stringc& fileName, bool& tooManyKeys,
                         bool& tooManyDesignations);
};
