// The "light" map object: a dynamic light scene node with its type, radius and colours.
#pragma once

#include "map/GameObject.h"

class GameLightObject : public GameObject {
  public:
    GameLightObject();

    // Reads the body of a "light" element up to its end tag.
    void loadElement(irr::io::IXMLReader* xml);

    // ELT_POINT or ELT_DIRECTIONAL for those names in any letter case; any other name logs an
    // "ERROR: " line and gives unknownEngineName (map/EngineNames.h), which leaves the type as is.
    static irr::s32 lightTypeFromName(irr::core::stringc name);

    irr::scene::ILightSceneNode* lightNode;

  private:
    void applyChild(irr::io::IXMLReader* xml, const irr::core::stringc& child);
};
