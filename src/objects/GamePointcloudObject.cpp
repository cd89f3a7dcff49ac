// The point cloud object: its node with an empty start mesh and the reader of the "pointcloud"
// element, which collects the generation parameters.
#include "objects/GamePointcloudObject.h"

#include "base/AppContext.h"
#include "map/XmlBlock.h"

using namespace irr;

GamePointcloudObject::GamePointcloudObject() {
    kind = 5;
    scene::SMesh* mesh = new scene::SMesh();
    scene::SMeshBuffer* buffer = new scene::SMeshBuffer();
    mesh->addMeshBuffer(buffer);
    buffer->drop();
    meshNode = appContext.smgr->addMeshSceneNode(
        mesh, nullptr, -1, core::vector3df(0.0f, 0.0f, 0.0f), core::vector3df(0.0f, 0.0f, 0.0f),
        core::vector3df(1.0f, 1.0f, 1.0f), false);
    mesh->drop(); // the node holds its own reference
    // Triangles of the point list are drawn as their corner points only.
    meshNode->setMaterialFlag(video::EMF_POINTCLOUD, true);
    meshNode->setMaterialFlag(video::EMF_BACK_FACE_CULLING, false);
    meshNode->setAutomaticCulling(scene::EAC_BOX);
    node = meshNode;
    node->setID(id);
}

void GamePointcloudObject::loadElement(io::IXMLReader* xml) {
    PointcloudParams params;
    core::stringc child;
    while (nextBlockNode(xml, "pointcloud", child)) {
        if (!loadSharedChild(xml, child))
            applyParamChild(xml, child, params);
    }
    buildCloud(params);
}

// A matched child sets every field of its group; a missing attribute gives 0 or an empty text.
void GamePointcloudObject::applyParamChild(io::IXMLReader* xml, const core::stringc& child,
                                           PointcloudParams& params) {
    if (sameName(child, "radiusrange")) {
        params.radiusFrom = readFloatAttribute(xml, L"from");
        params.radiusTo = readFloatAttribute(xml, L"to");
    } else if (sameName(child, "heightrange")) {
        params.heightFrom = readFloatAttribute(xml, L"from");
        params.heightTo = readFloatAttribute(xml, L"to");
    } else if (sameName(child, "brightrange")) {
        params.brightFrom = readFloatAttribute(xml, L"from");
        params.brightTo = readFloatAttribute(xml, L"to");
    } else if (sameName(child, "points")) {
        params.pointCount = readIntAttribute(xml, L"count");
    } else if (sameName(child, "volumes")) {
        params.volumeEvery = readIntAttribute(xml, L"everypointat");
        params.volumeTextures = readTextAttribute(xml, L"textures");
        params.volumeTextureCount = readIntAttribute(xml, L"texturescount");
    } else if (sameName(child, "billboards")) {
        params.billboardEvery = readIntAttribute(xml, L"everypointat");
        params.billboardTextures = readTextAttribute(xml, L"textures");
        params.billboardTextureCount = readIntAttribute(xml, L"texturescount");
    }
}
