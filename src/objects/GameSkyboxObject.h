// The "skybox" map object: six textures around the scene, created once the element is read.
#pragma once

#include "map/GameObject.h"

class GameSkyboxObject : public GameObject {
  public:
    GameSkyboxObject();

    // Reads the six side names up to the element's end tag, then creates the sky box node and
    // switches off the clearing of the back buffer.
    void loadElement(irr::io::IXMLReader* xml);

  private:
    void createSkybox(const irr::core::stringc sides[6]);
};
