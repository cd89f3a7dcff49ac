// The light time's observer from the camera.
#include "nav/LightObserver.h"

#include "clock/Frames.h"
#include "clock/SceneScale.h"
#include "map/GameObject.h"
#include "motion/LightTime.h"
#include "motion/WorldLayout.h"
#include "nav/BodyCatalog.h"
#include "nav/CameraRig.h"
#include "nav/NavState.h"

using namespace irr;

namespace {

const scene::ISceneNode* nodeOfBody(int body) {
    if (body < 0 || body >= static_cast<int>(bodies().size()))
        return nullptr;
    return bodies()[body].object->node;
}

// The scene's axes swap the ecliptic's y and z; the swap is its own inverse.
Vec3d sceneToEcliptic(const Vec3d& v) {
    return eclipticToScene(v);
}

Vec3d cameraTrueKm(scene::ICameraSceneNode* camera) {
    const WorldLayout& layout = worldLayout();
    const Vec3d place = layout.origin + toVec3d(camera->getAbsolutePosition());
    if (layout.trueShare >= 1.0)
        return sceneToEcliptic(place) * kmPerTrueUnit;
    const scene::ISceneNode* sun = nodeOfBody(sunBody());
    const Vec3d fromSun =
        sun ? toVec3d(camera->getAbsolutePosition() - sun->getAbsolutePosition()) : place;
    const double scene = fromSun.getLength() / distanceFactor(layout.trueShare);
    if (!(scene > 0.0))
        return Vec3d(0, 0, 0);
    return sceneToEcliptic(fromSun / fromSun.getLength()) * (auOfSceneDistance(scene) * kmPerAu);
}

} // namespace

void placeLightObserver(scene::ICameraSceneNode* camera) {
    if (!camera || cameraRig.galaxyView) {
        observeNoLight();
        return;
    }
    const scene::ISceneNode* ridden = nodeOfBody(riddenBody());
    const bool followsInOverview = nav.mode == CameraMode::following && nav.target != sunBody() &&
                                   worldLayout().trueShare < 1.0;
    const scene::ISceneNode* followed = followsInOverview ? nodeOfBody(nav.target) : nullptr;
    if (ridden || followed)
        observeLightFrom(ridden ? ridden : followed);
    else
        observeLightAt(cameraTrueKm(camera));
}
