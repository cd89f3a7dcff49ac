// Helpers for the map and object tests: XML readers over texts, fixture paths, registered objects
// and the animators of a node.
#pragma once

#include "base/AppContext.h"
#include "map/GameMap.h"

#include <irrlicht.h>

#include <ostream>
#include <string>
#include <vector>

namespace irr::core {
// Lets test failures show engine strings as text.
inline void PrintTo(const stringc& text, std::ostream* out) {
    *out << '"' << text.c_str() << '"';
}
} // namespace irr::core

// Path of a fixture under tests/data.
std::string testDataPath(const std::string& relative);

// An engine XML reader over a text held in memory.
class XmlText {
  public:
    explicit XmlText(const std::string& text);
    ~XmlText();
    XmlText(const XmlText&) = delete;
    XmlText& operator=(const XmlText&) = delete;

    irr::io::IXMLReader* reader() const { return xml; }
    // Reads past the first start tag with this name, where an element reader expects to begin.
    void skipPast(const char* element);
    // Name of the node after the one where the reader stands ("" at the end of the text): shows
    // where a reader stopped.
    std::string nextNodeName();

  private:
    irr::io::IXMLReader* xml;
};

// Constructs an object of a kind and registers it, as the map loader does.
template <typename Kind, typename... Args> Kind* registerNew(Args&&... args) {
    Kind* object = new Kind(static_cast<Args&&>(args)...);
    appContext.map->addObject(object);
    return object;
}

// The animators on a node of one engine type, in the order they were added.
std::vector<irr::scene::ISceneNodeAnimator*>
animatorsOfType(irr::scene::ISceneNode* node, irr::scene::ESCENE_NODE_ANIMATOR_TYPE type);

// The serialized attributes of an animator (its parameters as the engine stores them).
struct AnimatorParams {
    irr::core::vector3df center;
    irr::core::vector3df direction;
    irr::f32 radius;
    irr::f32 speed;
    irr::core::vector3df rotation;
};
AnimatorParams animatorParams(irr::scene::ISceneNodeAnimator* animator);

// The lines of a log that begin with "ERROR: ", each with its line break; the engine's own
// information lines are left out.
std::string errorLines(const std::string& log);

// Writes a small PNG under each name into dir (for texture tests).
void writeTestImages(const std::string& dir, const std::vector<std::string>& names);
