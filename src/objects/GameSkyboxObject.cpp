// The sky box object: the reader of the "skybox" element and the creation of the sky box node.
#include "objects/GameSkyboxObject.h"

#include "base/AppContext.h"
#include "base/StartupProfile.h"
#include "map/XmlBlock.h"

using namespace irr;

namespace {
// The side children in the order of the sky box call: top, bottom, left, right, front, back.
const char* const sideNames[6] = {"top", "bottom", "left", "right", "front", "back"};
enum { top, bottom, left, right, front, back };
} // namespace

GameSkyboxObject::GameSkyboxObject() {
    kind = 4;
}

void GameSkyboxObject::loadElement(io::IXMLReader* xml) {
    core::stringc sides[6];
    core::stringc child;
    while (nextBlockNode(xml, "skybox", child)) {
        for (int side = 0; side < 6; ++side) {
            if (sameName(child, sideNames[side])) {
                sides[side] = readTextAttribute(xml, L"texture");
                break;
            }
        }
    }
    createSkybox(sides);
}

void GameSkyboxObject::createSkybox(const core::stringc sides[6]) {
    video::IVideoDriver* driver = appContext.driver;
    // A sky box is seen at one distance only, so its textures need no mip-maps.
    bool mipMaps = driver->getTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS);
    driver->setTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS, false);
    video::ITexture* textures[6];
    // Fetched in this order (back to top); the engine caches each file once.
    static const int fetchOrder[6] = {back, front, right, left, bottom, top};
    for (int side : fetchOrder) {
        StartupWorkTimer timer(StartupWork::textures);
        textures[side] = driver->getTexture(sides[side]);
    }
    node = appContext.smgr->addSkyBoxSceneNode(textures[top], textures[bottom], textures[left],
                                               textures[right], textures[front], textures[back],
                                               nullptr, -1);
    if (node)
        node->setID(id);
    // The sky box covers the whole background from now on.
    appContext.clearBackBuffer = false;
    driver->setTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS, mipMaps);
}
