// Projection of scene points to window pixels.
#include "nav/ScreenView.h"

#include "base/AppContext.h"
#include "nav/BodyCatalog.h"

#include <cmath>

using namespace irr;

namespace {

constexpr double insideRadiusPixels = 1e6;

} // namespace

ScreenView viewOf(const scene::ICameraSceneNode* camera, const core::dimension2d<u32>& screen) {
    ScreenView view;
    const core::vector3df eye = camera->getAbsolutePosition();
    core::matrix4 viewMatrix;
    viewMatrix.buildCameraLookAtMatrixLH(eye, camera->getTarget(), camera->getUpVector());
    view.viewProjection = camera->getProjectionMatrix() * viewMatrix;
    view.eye = toVec3d(eye);
    view.width = static_cast<f32>(screen.Width);
    view.height = static_cast<f32>(screen.Height);
    view.focalPixels = 0.5 * view.height / std::tan(0.5 * camera->getFOV());
    view.nearValue = camera->getNearValue();
    view.farValue = camera->getFarValue();
    return view;
}

ScreenPoint projectPoint(const ScreenView& view, const Vec3d& point) {
    f32 clip[4];
    view.viewProjection.transformVect(clip, toFloat(point));
    ScreenPoint result;
    // For a perspective projection w is the depth along the view.
    result.inFront = clip[3] > view.nearValue && clip[3] < view.farValue;
    if (clip[3] <= 0.0f)
        return result;
    result.x = (clip[0] / clip[3] + 1.0f) * 0.5f * view.width;
    result.y = (1.0f - clip[1] / clip[3]) * 0.5f * view.height;
    return result;
}

ScreenPoint projectDirection(const ScreenView& view, const Vec3d& direction) {
    const double far = view.farValue > 0 ? view.farValue * 0.5 : 1.0;
    return projectPoint(view, view.eye + direction * far);
}

double projectedRadius(const ScreenView& view, double radius, double distance) {
    if (distance <= radius)
        return insideRadiusPixels;
    const double angle = std::asin(radius / distance);
    return view.focalPixels * std::tan(angle);
}

std::vector<BodyDisc> bodyDiscs(const ScreenView& view, int excluded) {
    std::vector<BodyDisc> discs;
    const std::vector<Body>& all = bodies();
    discs.reserve(all.size());
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
        const Vec3d centre = bodyCentre(all[i]);
        const double radius = bodyRadius(all[i]);
        const ScreenPoint point = projectPoint(view, centre);
        BodyDisc disc;
        disc.body = i;
        disc.x = point.x;
        disc.y = point.y;
        disc.depth = centre.getDistanceFrom(view.eye);
        disc.radius = static_cast<f32>(projectedRadius(view, radius, disc.depth));
        disc.inFront = point.inFront && i != excluded && disc.depth > radius && bodyShown(all[i]);
        discs.push_back(disc);
    }
    return discs;
}

ScreenView currentView() {
    return viewOf(appContext.smgr->getActiveCamera(), appContext.driver->getScreenSize());
}
