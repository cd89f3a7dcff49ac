// The layout transition, the floating origin and the nodes fitted to the share.
#include "nav/WorldFrame.h"
#include "clock/Frames.h"

#include "base/AppContext.h"
#include "clock/SimClock.h"
#include "map/GameMap.h"
#include "map/GameObject.h"
#include "motion/LightTime.h"
#include "motion/OrbitAnimator.h"
#include "motion/WorldLayout.h"
#include "nav/BodyCatalog.h"
#include "nav/CameraLimits.h"
#include "nav/CameraRig.h"
#include "nav/GroundView.h"
#include "nav/NavState.h"
#include "objects/GameLightObject.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <map>

using namespace irr;

namespace {

constexpr double transitionSeconds = 2.0;
// The true layout's walls: a hundred AU round the Sun, past the Kuiper belt.
constexpr double trueWallRadius = 100.0 * kmPerAu / kmPerTrueUnit;
// The far plane in the true layout: across the walls from side to side.
constexpr double trueFarValue = 2.0 * trueWallRadius;
constexpr double overviewFarValue = 10000.0;
// Following closer than this many radii, a body is what the view is about: it keeps its size on
// screen through a transition; farther, the view is about its neighbourhood, which keeps its
// size instead.
constexpr double bodyViewRadii = 50.0;

struct FrameState {
    bool chosen = false;
    double progress = 0.0;
    double magnification = 1.0;
    u32 lastMs = 0;
    // What the maps gave the nodes that the share changes.
    std::map<scene::ILightSceneNode*, f32> lightRadii;
    std::map<scene::ISceneNode*, bool> hiddenRoots;
};
FrameState frame;

bool placedByOrbit(const scene::ISceneNode* node) {
    for (; node; node = node->getParent())
        if (orbitAnimatorOf(node))
            return true;
    return false;
}

bool isRoot(const scene::ISceneNode* node) {
    return node->getParent() == appContext.smgr->getRootSceneNode();
}

// The factor from the map's size to the true one; 1 for a body whose map gives no true radius.
double trueSizeFactor(const GameObject& object) {
    const double drawn = object.mapRadius > 0.0 ? object.mapRadius : object.mapScale.X;
    if (!(object.trueRadiusKm > 0.0) || !(drawn > 0.0))
        return 1.0;
    return object.trueRadiusKm / kmPerTrueUnit / drawn;
}

double sizeRatio(int body, double from, double to) {
    if (body < 0 || body >= static_cast<int>(bodies().size()))
        return 1.0;
    const double factor = trueSizeFactor(*bodies()[body].object);
    return blendSize(factor, to) / blendSize(factor, from);
}

void keepCameraDistances(double from, double to) {
    if (riding()) {
        nav.rideOffset *= sizeRatio(riddenBody(), from, to);
        return;
    }
    if (nav.mode != CameraMode::following || nav.target < 0)
        return;
    const double aboutBody = bodyViewRadii * bodyRadius(bodies()[nav.target]);
    const bool aboutSystem = nav.target == sunBody() || nav.followDistance >= aboutBody;
    const double ratio =
        !aboutSystem ? sizeRatio(nav.target, from, to) : distanceFactor(to) / distanceFactor(from);
    nav.followDistance *= ratio;
    nav.zoomDistance *= ratio;
}

// What the camera is about: the body it stands on, rides with or follows (the camera is then placed
// from it), else the camera itself (in free flight and along a flight, which may start billions of
// kilometres from where it ends).
Vec3d originFor(scene::ICameraSceneNode* camera, double jdTt) {
    int anchor = onGround() ? groundSpot().body : riding() ? riddenBody() : -1;
    if (anchor < 0 && nav.mode == CameraMode::following && nav.target >= 0)
        anchor = nav.target;
    if (anchor >= 0 && anchor < static_cast<int>(bodies().size()) &&
        bodies()[anchor].object->node) {
        const scene::ISceneNode* node = bodies()[anchor].object->node;
        return layoutPositionOf(node, lightTimeMoment(node, jdTt));
    }
    return worldLayout().origin + toVec3d(camera->getPosition());
}

void shiftCamera(scene::ICameraSceneNode* camera, const Vec3d& by) {
    const core::vector3df target = camera->getTarget();
    camera->setPosition(camera->getPosition() + toFloat(by));
    camera->updateAbsolutePosition();
    camera->setTarget(target + toFloat(by));
}

// Nodes that no orbit places: the Sun's body and light stand at the layout's centre; the rest
// (belts drawn at the overview's distances, the galaxy seen from outside) are hidden outside the
// overview and shown again in it as they were.
void fitUnplacedRoot(GameObject& object, double share) {
    scene::ISceneNode* node = object.node;
    const bool body = bodyOfObject(&object) >= 0 || object.kind == 1;
    if (body) {
        node->setPosition(
            toFloat(toVec3d(object.mapPosition) * (1.0 - share) - worldLayout().origin));
        return;
    }
    if (object.kind == 4 || object.kind == 6)
        return; // the sky stands round the camera
    if (share > 0.0 && !frame.hiddenRoots.count(node)) {
        frame.hiddenRoots[node] = node->isVisible();
        node->setVisible(false);
    } else if (share <= 0.0 && frame.hiddenRoots.count(node)) {
        node->setVisible(frame.hiddenRoots[node]);
        frame.hiddenRoots.erase(node);
    }
}

void fitLight(GameObject& object, double share) {
    auto* light = static_cast<GameLightObject&>(object).lightNode;
    if (!light || light->getLightType() != video::ELT_POINT)
        return;
    if (!frame.lightRadii.count(light))
        frame.lightRadii[light] = light->getRadius();
    // The fall-off goes with distance: the light reaches as far in both layouts.
    light->setRadius(static_cast<f32>(frame.lightRadii[light] * distanceFactor(share)));
    // At true distances Neptune gets a thousandth of the Earth's light and would show a black
    // ball: the view is exposed as an eye or a camera adapts, every lit side as bright as the
    // Earth's at one AU. The overview keeps its fall-off.
    video::SLight& data = light->getLightData();
    const double linear = data.Attenuation.Y;
    const double oneAu = kmPerAu / kmPerTrueUnit;
    data.Attenuation = core::vector3df(static_cast<f32>(share * linear * oneAu),
                                       static_cast<f32>((1.0 - share) * linear), 0.0f);
}

void fitNodes(double share) {
    GameMap* map = appContext.map;
    const s32 count = map ? map->getObjectCount() : 0;
    // The Sun keeps its true size: a hundred times larger it would swallow the inner planets
    // and, further up, the camera.
    const int sun = sunBody();
    const GameObject* sunObject = sun >= 0 ? bodies()[sun].object : nullptr;
    for (s32 i = 0; i < count; ++i) {
        GameObject* object = map->getObject(i);
        if (!object || !object->node)
            continue;
        const double magnified = object == sunObject ? 1.0 : std::pow(frame.magnification, share);
        if (object->trueRadiusKm > 0.0)
            object->node->setScale(
                object->mapScale *
                static_cast<f32>(blendSize(trueSizeFactor(*object), share) * magnified));
        if (object->kind == 1)
            fitLight(*object, share);
        if (isRoot(object->node) && !placedByOrbit(object->node))
            fitUnplacedRoot(*object, share);
    }
}

double nextProgress() {
    const u32 now = navRealTimeMs();
    const double seconds = std::clamp(static_cast<u32>(now - frame.lastMs) / 1000.0, 0.0, 0.25);
    frame.lastMs = now;
    const double target = frame.chosen && !cameraRig.galaxyView ? 1.0 : 0.0;
    const double step = seconds / transitionSeconds;
    return target > frame.progress ? std::min(target, frame.progress + step)
                                   : std::max(target, frame.progress - step);
}

} // namespace

void chooseTrueLayout(bool on, bool animated) {
    frame.chosen = on;
    frame.lastMs = navRealTimeMs();
    if (!animated)
        frame.progress = on ? 1.0 : 0.0;
}

bool trueLayoutChosen() {
    return frame.chosen;
}

void magnifyBodies(int steps) {
    frame.magnification = std::clamp(frame.magnification * std::pow(2.0, steps), 1.0, 1024.0);
    if (!frame.chosen) {
        showHint(L"Bodies are drawn larger in the true layout only (V)");
        return;
    }
    wchar_t text[64];
    swprintf(text, 64, L"Bodies but the Sun drawn %.0f times their true size", frame.magnification);
    showHint(frame.magnification > 1.0 ? text : L"Bodies drawn at their true size");
}

double bodyMagnification() {
    return frame.magnification;
}

double wallRadius() {
    const double share = worldLayout().trueShare;
    return sceneRadius * (1.0 - share) + trueWallRadius * share;
}

void prepareWorldFrame(scene::ICameraSceneNode* camera) {
    frame.progress = nextProgress();
    const double from = worldLayout().trueShare;
    const double to = shareOfProgress(frame.progress);
    if (from == 0.0 && to == 0.0)
        return; // the overview stands as the maps describe it
    if (!camera)
        return;
    keepCameraDistances(from, to);
    const Vec3d oldOrigin = worldLayout().origin;
    setWorldLayout(to, oldOrigin);
    const Vec3d origin = to > 0.0 ? originFor(camera, simulationClock().jdTt()) : Vec3d(0, 0, 0);
    setWorldLayout(to, origin);
    shiftCamera(camera, oldOrigin - worldLayout().origin);
    fitNodes(to);
    camera->setFarValue(static_cast<f32>(overviewFarValue * (1.0 - to) + trueFarValue * to));
}

void resetWorldFrame() {
    if (worldLayout().trueShare > 0.0)
        fitNodes(0.0);
    resetWorldLayout();
    frame = FrameState();
}
