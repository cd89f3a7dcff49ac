// The slab passes of the true layout.
#include "nav/WorldDrawing.h"

#include "base/AppContext.h"
#include "map/GameMap.h"
#include "map/GameObject.h"
#include "motion/WorldLayout.h"
#include "nav/CameraRig.h"
#include "nav/DepthSlabs.h"
#include "nav/GroundView.h"

#include <vector>

using namespace irr;

namespace {

const DepthSlab* slabNow = nullptr;
bool farthestSlab = true;
int slabCount = 1;

// The drawn bodies and rings (the objects with a true size), as far as the camera sees them.
std::vector<DepthInterval> drawnIntervals(const core::vector3df& eye) {
    std::vector<DepthInterval> intervals;
    GameMap* map = appContext.map;
    const s32 count = map ? map->getObjectCount() : 0;
    for (s32 i = 0; i < count; ++i) {
        const GameObject* object = map->getObject(i);
        if (!object || !object->node || !(object->trueRadiusKm > 0.0) ||
            !object->node->isTrulyVisible())
            continue;
        const core::aabbox3d<f32> box = object->node->getTransformedBoundingBox();
        const double radius = box.getExtent().getLength() * 0.5;
        const double distance = toVec3d(box.getCenter()).getDistanceFrom(toVec3d(eye));
        intervals.push_back({distance - radius, distance + radius});
    }
    return intervals;
}

// The sky is drawn behind everything in the first, farthest slab only: it takes no depth test,
// and would cover what the farther slabs drew.
std::vector<scene::ISceneNode*> skyNodes() {
    std::vector<scene::ISceneNode*> nodes;
    GameMap* map = appContext.map;
    const s32 count = map ? map->getObjectCount() : 0;
    for (s32 i = 0; i < count; ++i) {
        GameObject* object = map->getObject(i);
        if (object && object->node && (object->kind == 4 || object->kind == 6) &&
            object->node->isVisible())
            nodes.push_back(object->node);
    }
    return nodes;
}

void drawInSlabs(scene::ICameraSceneNode* camera) {
    scene::ISceneManager* smgr = appContext.smgr;
    // Bodies and camera placed first, so that the slabs fit this frame's places.
    smgr->getRootSceneNode()->OnAnimate(appContext.timer->getTime());
    const f32 nearValue = camera->getNearValue(), farValue = camera->getFarValue();
    const std::vector<DepthSlab> slabs =
        depthSlabs(drawnIntervals(camera->getAbsolutePosition()), nearValue, farValue);
    const std::vector<scene::ISceneNode*> sky = skyNodes();
    for (size_t i = 0; i < slabs.size(); ++i) {
        if (i == 1) {
            for (scene::ISceneNode* node : sky)
                node->setVisible(false);
        }
        if (i > 0)
            appContext.driver->clearZBuffer();
        slabNow = &slabs[i];
        farthestSlab = i == 0;
        smgr->drawAll();
    }
    slabNow = nullptr;
    farthestSlab = true;
    for (scene::ISceneNode* node : sky)
        node->setVisible(true);
    camera->setNearValue(nearValue);
    camera->setFarValue(farValue);
    slabCount = static_cast<int>(slabs.size());
}

} // namespace

void drawWorld() {
    scene::ICameraSceneNode* camera = appContext.smgr->getActiveCamera();
    if (worldLayout().trueShare <= 0.0 || cameraRig.galaxyView || !camera) {
        slabCount = 1;
        appContext.smgr->drawAll();
    } else {
        drawInSlabs(camera);
    }
    drawGround();
}

const DepthSlab* drawnSlab() {
    return slabNow;
}

int lastSlabCount() {
    return slabCount;
}

bool drawingSkyPass() {
    return farthestSlab;
}
