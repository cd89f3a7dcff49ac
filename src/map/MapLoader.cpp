// Loading of one map file: the kind elements found anywhere in the file become registered objects.
#include "map/GameMap.h"
#include "map/XmlBlock.h"
#include "objects/GameAnimatedMeshObject.h"
#include "objects/GameBillboardObject.h"
#include "objects/GameLightObject.h"
#include "objects/GamePointcloudObject.h"
#include "objects/GameSkyboxObject.h"
#include "shell/AppContext.h"
#include "shell/Log.h"

using namespace irr;

// Each object is registered before it reads its element, so that its own "parent" look-ups and
// those of later objects see it.
void GameMap::loadKindElement(io::IXMLReader* xml, const core::stringc& kindName) {
    if (sameName(kindName, "skybox")) {
        GameSkyboxObject* skybox = new GameSkyboxObject();
        addObject(skybox);
        skybox->loadElement(xml);
        logMessage("Skybox loaded.");
    } else if (sameName(kindName, "light")) {
        GameLightObject* light = new GameLightObject();
        addObject(light);
        light->loadElement(xml);
        logMessage("Light %s loaded.", light->name.c_str());
    } else if (sameName(kindName, "billboard")) {
        GameBillboardObject* billboard = new GameBillboardObject();
        addObject(billboard);
        billboard->loadElement(xml);
        logMessage("Billboard %s loaded.", billboard->name.c_str());
    } else if (sameName(kindName, "animatedmesh")) {
        GameAnimatedMeshObject* mesh = new GameAnimatedMeshObject(readTextAttribute(xml, L"file"));
        addObject(mesh);
        mesh->loadElement(xml);
        logMessage("AnimatedMesh %s loaded.", mesh->name.c_str());
    } else if (sameName(kindName, "pointcloud")) {
        GamePointcloudObject* cloud = new GamePointcloudObject();
        addObject(cloud);
        cloud->loadElement(xml);
        logMessage("Pointcloud %s loaded.", cloud->name.c_str());
    }
}

void GameMap::loadMap(const core::stringc& fileName) {
    logMessage("Map %s loading started...", fileName.c_str());
    io::IXMLReader* xml = appContext.fileSystem->createXMLReader(fileName);
    if (xml) {
        core::stringc nodeName;
        // The file itself is the block: everything but the kind elements is skipped, at any depth.
        while (nextBlockNode(xml, nullptr, nodeName))
            loadKindElement(xml, nodeName);
        xml->drop();
    }
    logMessage("Map %s loaded.", fileName.c_str());
}
