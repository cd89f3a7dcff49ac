// Zooming the field of view to the selected body.
#include "nav/FieldFit.h"

#include "nav/BodyCatalog.h"
#include "nav/CameraRig.h"
#include "nav/NavState.h"

#include <cmath>

using namespace irr;

double fieldToFit(double radius, double distance) {
    if (!(radius > 0.0) || !(distance > radius))
        return widestFieldDegrees;
    return 3.0 * 2.0 * std::asin(radius / distance) * 180.0 / M_PI;
}

void fitSelectedInView() {
    scene::ICameraSceneNode* camera = cameraRig.viewerCamera;
    if (!camera || cameraRig.galaxyView)
        return;
    if (nav.selected < 0 || nav.selected >= static_cast<int>(bodies().size())) {
        showHint(L"Select a body first: F fits the view to it");
        return;
    }
    const bool free = nav.mode == CameraMode::free && !riding();
    const Body& body = bodies()[nav.selected];
    const bool centred =
        (nav.mode == CameraMode::following && nav.target == nav.selected) ||
        (cameraRig.lookAtIndex >= 1 && cameraRig.lookAtIndex == body.listedPosition);
    if (!free && !centred) {
        showHint(L"The view is held on another body: Go to (G) the selected one first");
        return;
    }
    const Vec3d centre = bodyCentre(body);
    if (free)
        camera->setTarget(toFloat(centre));
    setFieldOfViewDegrees(fieldToFit(
        bodyRadius(body), toVec3d(camera->getAbsolutePosition()).getDistanceFrom(centre)));
}
