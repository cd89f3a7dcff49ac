// The "billboard" map object: a camera-facing textured rectangle.
#pragma once

#include "map/GameObject.h"

class GameBillboardObject : public GameObject {
  public:
    GameBillboardObject();

    // Reads the body of a "billboard" element up to its end tag.
    void loadElement(irr::io::IXMLReader* xml);

    irr::scene::IBillboardSceneNode* billboardNode;
};
