// Screen motion of the scene between drawn frames.
#include "viewer/SceneMotion.h"

#include "base/AppContext.h"
#include "map/GameMap.h"
#include "map/GameObject.h"
#include "nav/Navigation.h"
#include "viewer/EventsWindow.h"
#include "viewer/ViewerState.h"

#include <algorithm>
#include <vector>

using namespace irr;

namespace {

struct Sample {
    scene::ISceneNode* node;
    core::position2d<s32> centre, rim;
};

std::vector<Sample> lastSamples;

// Off-screen points (the engine gives -10000 for points behind the camera) are not measured.
bool onScreen(const core::position2d<s32>& p, const core::dimension2d<u32>& size) {
    const s32 margin = 64;
    return p.X >= -margin && p.Y >= -margin && p.X <= static_cast<s32>(size.Width) + margin &&
           p.Y <= static_cast<s32>(size.Height) + margin;
}

Sample sampleOf(scene::ISceneNode* node, scene::ICameraSceneNode* camera) {
    scene::ISceneCollisionManager* collision = appContext.collisionManager;
    const core::aabbox3df& box = node->getBoundingBox();
    core::vector3df rim(std::max(box.MaxEdge.X, box.MaxEdge.Z), 0.0f, 0.0f);
    node->getAbsoluteTransformation().transformVect(rim);
    return {node,
            collision->getScreenCoordinatesFrom3DPosition(node->getAbsolutePosition(), camera),
            collision->getScreenCoordinatesFrom3DPosition(rim, camera)};
}

f64 distance(const core::position2d<s32>& a, const core::position2d<s32>& b) {
    return core::vector2d<f64>(a.X - b.X, a.Y - b.Y).getLength();
}

} // namespace

double measureSceneMotion(double realSeconds) {
    GameMap* map = appContext.map;
    scene::ICameraSceneNode* camera =
        appContext.smgr ? appContext.smgr->getActiveCamera() : nullptr;
    if (!map || !camera || !appContext.collisionManager)
        return 0.0;
    const core::dimension2d<u32> size = appContext.driver->getScreenSize();
    std::vector<Sample> samples;
    for (s32 i = 0; i < map->getObjectCount(); ++i) {
        GameObject* object = map->getObject(i);
        if (object && object->node && object->node->isTrulyVisible())
            samples.push_back(sampleOf(object->node, camera));
    }
    f64 fastest = 0.0;
    if (samples.size() == lastSamples.size() && realSeconds > 0.0) {
        for (size_t i = 0; i < samples.size(); ++i) {
            const Sample &now = samples[i], &before = lastSamples[i];
            if (now.node != before.node)
                continue;
            if (onScreen(now.centre, size) || onScreen(before.centre, size))
                fastest = std::max(fastest, distance(now.centre, before.centre));
            if (onScreen(now.rim, size) || onScreen(before.rim, size))
                fastest = std::max(fastest, distance(now.rim, before.rim));
        }
    }
    lastSamples.swap(samples);
    return fastest / std::max(realSeconds, 1e-3);
}

void forgetSceneMotion() {
    lastSamples.clear();
}

bool viewerBusy() {
    return (viewerState.fader && viewerState.fader->isVisible()) || viewerState.screenshotPending ||
           navigationBusy() || eventsSearching();
}
