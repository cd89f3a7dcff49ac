// The animated mesh object: mesh loading, node creation and the reader of the "animatedmesh"
// element.
#include "objects/GameAnimatedMeshObject.h"

#include "base/AppContext.h"
#include "base/Log.h"
#include "base/StartupProfile.h"
#include "map/XmlBlock.h"

using namespace irr;

GameAnimatedMeshObject::GameAnimatedMeshObject(const core::stringc& meshFile)
    : animatedMeshNode(nullptr) {
    kind = 3;
    // An empty name is not handed to the engine: it would only add a second, vaguer message.
    scene::IAnimatedMesh* mesh = nullptr;
    if (!meshFile.empty()) {
        StartupWorkTimer timer(StartupWork::meshes);
        mesh = appContext.smgr->getMesh(meshFile);
    }
    if (!mesh) {
        logMessage("ERROR: mesh file \"%s\" of object %s could not be loaded!", meshFile.c_str(),
                   name.c_str());
        return;
    }
    // The meshes never change once loaded: keep them in buffers of the renderer instead of
    // handing every vertex over again on every frame.
    mesh->setHardwareMappingHint(scene::EHM_STATIC);
    animatedMeshNode = appContext.smgr->addAnimatedMeshSceneNode(
        mesh, nullptr, -1, core::vector3df(0.0f, 0.0f, 0.0f), core::vector3df(0.0f, 0.0f, 0.0f),
        core::vector3df(1.0f, 1.0f, 1.0f), false);
    node = animatedMeshNode;
    if (node)
        node->setID(id);
}

void GameAnimatedMeshObject::loadElement(io::IXMLReader* xml) {
    core::stringc child;
    while (nextBlockNode(xml, "animatedmesh", child)) {
        loadSharedChild(xml, child);
    }
}
