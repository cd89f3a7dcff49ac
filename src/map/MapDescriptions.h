// The description table: titles, texts and keys of the described objects and interface items.
#pragma once

#include <irrlicht.h>

constexpr irr::s32 maxDescriptionItems = 64;
constexpr irr::s32 maxDescriptionKeys = 8;

struct MapDescription {
    irr::s32 keyCount;
    irr::core::stringc keys[maxDescriptionKeys];
    irr::core::stringc title;
    irr::core::stringc text;
};

class MapDescriptions {
  public:
    MapDescriptions();

    // Clears the table and fills it from the file, items in file order. Items beyond the 64th
    // and keys beyond an item's 8th are read but not stored, with one "ERROR: " line each.
    void loadDescriptions(const irr::core::stringc& fileName);
    // Title and text of the first item with this key; both empty when no item has it.
    void lookupDescription(irr::core::stringc key, irr::core::stringc& title,
                           irr::core::stringc& text) const;

    irr::s32 count;
    MapDescription items[maxDescriptionItems];

  private:
    void clear();
    static void readItem(irr::io::IXMLReader* xml, MapDescription& item,
                         const irr::core::stringc& fileName, bool& tooManyKeys);
};
