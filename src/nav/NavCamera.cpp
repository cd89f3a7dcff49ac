// Camera placement for flights, following, riding and free flight.
#include "nav/NavCamera.h"

#include "base/AppContext.h"
#include "map/GameObject.h"
#include "map/ObjectLookup.h"
#include "motion/CometGlow.h"
#include "motion/WorldLayout.h"
#include "nav/BodyCatalog.h"
#include "nav/CameraLimits.h"
#include "nav/CameraRig.h"
#include "nav/DepthSlabs.h"
#include "nav/GroundView.h"
#include "nav/NavState.h"
#include "nav/ScreenView.h"
#include "nav/ViewUp.h"
#include "nav/WorldDrawing.h"
#include "nav/WorldFrame.h"

#include <algorithm>
#include <cmath>

using namespace irr;

namespace {

constexpr double dragRadiansPerPixel = 0.3 / degreesPerRadian;
constexpr double steepestElevation = 85.0 / degreesPerRadian;
// The followed distance closes most of the way to the wheel's choice in this many seconds.
constexpr double zoomSeconds = 0.12;
// One wheel notch in free flight covers this share of the distance to the nearest surface.
constexpr double freeWheelShare = 0.2;
// One wheel notch or key press while riding moves this share of the larger of the offset and
// four radii of the ridden body.
constexpr double rideStepShare = 0.1;

Vec3d sunCentre() {
    const int sun = sunBody();
    return sun >= 0 ? bodyCentre(bodies()[sun]) : Vec3d(0, 0, 0);
}

Vec3d startupDirection() {
    const double elevation = startupElevationDegrees / degreesPerRadian;
    return Vec3d(-std::cos(elevation), std::sin(elevation), 0.0);
}

// The viewer camera has no parent: its own position is absolute, and it is current even while
// the animators run, before the scene updates the absolute positions.
Vec3d cameraPosition(const scene::ICameraSceneNode* camera) {
    return toVec3d(camera->getPosition());
}

Vec3d viewDirection(const scene::ICameraSceneNode* camera) {
    Vec3d look = toVec3d(camera->getTarget()) - cameraPosition(camera);
    return look.getLength() > 1e-12 ? look.normalize() : Vec3d(1, 0, 0);
}

// The target is set after the new position is in force: the engine turns the camera towards the
// target from its absolute position.
void setCamera(scene::ICameraSceneNode* camera, const Vec3d& position, const Vec3d& target) {
    camera->setPosition(toFloat(position));
    camera->updateAbsolutePosition();
    camera->setTarget(toFloat(target));
}

struct ShownSphere {
    int body;
    BodySphere sphere;
};

std::vector<ShownSphere> shownSpheres() {
    std::vector<ShownSphere> spheres;
    const std::vector<Body>& all = bodies();
    for (int i = 0; i < static_cast<int>(all.size()); ++i)
        if (all[i].listedPosition > 0 && bodyShown(all[i]))
            spheres.push_back({i, {bodyCentre(all[i]), bodyRadius(all[i])}});
    return spheres;
}

// While the camera is placed, the bodies stand still: their spheres are measured once a frame.
const std::vector<ShownSphere>* frameSpheres = nullptr;

std::vector<BodySphere> obstacleSpheres(int excluded) {
    std::vector<ShownSphere> measured;
    if (!frameSpheres)
        measured = shownSpheres();
    const std::vector<ShownSphere>& all = frameSpheres ? *frameSpheres : measured;
    std::vector<BodySphere> spheres;
    spheres.reserve(all.size());
    for (const ShownSphere& shown : all)
        if (shown.body != excluded)
            spheres.push_back(shown.sphere);
    return spheres;
}

// The closest the camera comes to the body, for the window as it is now.
double closestTo(const Body& body) {
    const ScreenView view = viewOf(cameraRig.viewerCamera, appContext.driver->getScreenSize());
    return closestDistance(bodyRadius(body), bodyTextureTexels(body), view.focalPixels);
}

// The near plane follows the nearest surface, so that a small body close by is drawn whole
// instead of cut open by it; while the true layout is drawn slab by slab, the slab's planes.
void fitNearPlane(scene::ICameraSceneNode* camera) {
    if (const DepthSlab* slab = drawnSlab()) {
        camera->setNearValue(static_cast<f32>(slab->nearValue));
        camera->setFarValue(static_cast<f32>(slab->farValue));
        return;
    }
    const std::vector<BodySphere> spheres = obstacleSpheres(riddenBody());
    const double surface = nearestSurfaceDistance(cameraPosition(camera), spheres);
    const bool acrossScales = worldLayout().trueShare > 0.0;
    camera->setNearValue(
        static_cast<f32>(acrossScales ? nearPlaneAcrossScales(surface) : nearPlaneFor(surface)));
}

Vec3d keptOutside(const Vec3d& point, const std::vector<BodySphere>& spheres) {
    return keepOutsideBodies(point, spheres, sunCentre(), wallRadius());
}

// Azimuth and elevation turned by the given angles, the elevation kept off the poles.
Vec3d turnDirection(const Vec3d& direction, double yaw, double pitch) {
    const double azimuth = std::atan2(direction.Z, direction.X) + yaw;
    const double elevation = std::clamp(std::asin(std::clamp(direction.Y, -1.0, 1.0)) + pitch,
                                        -steepestElevation, steepestElevation);
    return Vec3d(std::cos(elevation) * std::cos(azimuth), std::sin(elevation),
                 std::cos(elevation) * std::sin(azimuth));
}

void startFlight(const FlightRequest& request, int target) {
    nav.plan = planFlight(request);
    nav.mode = CameraMode::flying;
    nav.target = target;
    nav.flightStartMs = navRealTimeMs();
}

// A go-to or the home flight takes the camera over from the Camera dialog and mouse look.
void takeOverCamera() {
    leaveGround();
    setRideChoices(0, 0);
    leaveMouseLook();
}

void moveFreely(int notches) {
    const Vec3d from = cameraPosition(cameraRig.viewerCamera);
    const Vec3d look = viewDirection(cameraRig.viewerCamera);
    const std::vector<BodySphere> spheres = obstacleSpheres(riddenBody());
    const double surface = std::max(nearestSurfaceDistance(from, spheres), 0.05);
    const Vec3d to = keptOutside(from + look * (freeWheelShare * surface * notches), spheres);
    setCamera(cameraRig.viewerCamera, to, to + look);
}

void moveRiding(int notches) {
    GameObject* from = listedObject(cameraRig.lookFromIndex);
    const int fromBody = bodyOfObject(from);
    if (fromBody < 0) {
        moveFreely(notches);
        return;
    }
    const double radius = bodyRadius(bodies()[fromBody]);
    nav.rideOffset += notches * rideStepShare * std::max(std::fabs(nav.rideOffset), 4.0 * radius);
    const int atBody =
        cameraRig.lookAtIndex >= 1 ? bodyOfObject(listedObject(cameraRig.lookAtIndex)) : -1;
    double farthest = wallRadius();
    if (atBody >= 0 && atBody != fromBody)
        farthest = bodyCentre(bodies()[atBody]).getDistanceFrom(bodyCentre(bodies()[fromBody])) -
                   1.05 * bodyRadius(bodies()[atBody]);
    nav.rideOffset = std::clamp(nav.rideOffset, -wallRadius(), std::max(0.0, farthest));
}

void placeRiding(scene::ICameraSceneNode* camera) {
    if (cameraRig.lookFromIndex != nav.rideFromIndex) {
        nav.rideFromIndex = cameraRig.lookFromIndex;
        nav.rideOffset = 0.0;
    }
    GameObject* from =
        cameraRig.lookFromIndex >= 1 ? listedObject(cameraRig.lookFromIndex) : nullptr;
    GameObject* at = cameraRig.lookAtIndex >= 1 ? listedObject(cameraRig.lookAtIndex) : nullptr;
    Vec3d position = cameraPosition(camera);
    Vec3d look = viewDirection(camera);
    const bool aiming = at && at->node;
    const Vec3d aim = aiming ? toVec3d(at->node->getAbsolutePosition()) : Vec3d();
    if (from && from->node) {
        const Vec3d centre = toVec3d(from->node->getAbsolutePosition());
        if (aiming && aim.getDistanceFrom(centre) > 1e-9)
            look = (aim - centre).normalize();
        position = centre + look * nav.rideOffset;
    }
    setCamera(camera, position, aiming ? aim : position + look);
}

void arrive() {
    if (nav.target < 0) {
        nav.mode = CameraMode::free;
        return;
    }
    nav.mode = CameraMode::following;
    nav.followDirection = nav.plan.endDirection;
    nav.followDistance = nav.zoomDistance = nav.plan.endDistance;
}

void placeFlying(scene::ICameraSceneNode* camera, u32 now) {
    const bool toBody = nav.target >= 0 && nav.target < static_cast<int>(bodies().size());
    const Vec3d anchor = toBody ? bodyCentre(bodies()[nav.target]) : sunCentre();
    const double seconds = static_cast<u32>(now - nav.flightStartMs) / 1000.0;
    const FlightPose pose = flightPose(nav.plan, seconds);
    const Vec3d position = keptOutside(anchor + pose.offset, obstacleSpheres(nav.target));
    setCamera(camera, position, position + pose.look);
    if (seconds >= nav.plan.duration)
        arrive();
}

void placeFollowing(scene::ICameraSceneNode* camera, double seconds) {
    if (nav.target < 0 || nav.target >= static_cast<int>(bodies().size())) {
        nav.mode = CameraMode::free;
        return;
    }
    const Vec3d centre = bodyCentre(bodies()[nav.target]);
    // The distance eases towards the wheel's choice in even ratio steps (in logarithm).
    const double closing = 1.0 - std::exp(-seconds / zoomSeconds);
    nav.followDistance *= std::exp(closing * std::log(nav.zoomDistance / nav.followDistance));
    const Vec3d position =
        keptOutside(centre + nav.followDirection * nav.followDistance, obstacleSpheres(nav.target));
    setCamera(camera, position, centre);
}

// Mouse look's flight: the held movement keys move the camera along the view and sideways at the
// speed its place calls for, so that it slows down near a surface.
void flyWithHeldMoves(scene::ICameraSceneNode* camera, double seconds) {
    const Vec3d look = viewDirection(camera);
    const Vec3d side = look.crossProduct(toVec3d(camera->getUpVector())).normalize();
    Vec3d way;
    if (moveHeld(Move::forward))
        way += look;
    if (moveHeld(Move::backward))
        way -= look;
    if (moveHeld(Move::left))
        way += side;
    if (moveHeld(Move::right))
        way -= side;
    if (way.getLength() < 1e-9)
        return;
    const Vec3d from = cameraPosition(camera);
    const double surface = nearestSurfaceDistance(from, obstacleSpheres(riddenBody()));
    const double fastest = 20000.0 * distanceFactor(worldLayout().trueShare);
    const double step = freeFlightSpeed(surface, cameraSpeedMultiplier(), fastest) * seconds;
    const Vec3d to = from + way.normalize() * step;
    setCamera(camera, to, to + look);
}

void keepFreeCameraOutside(scene::ICameraSceneNode* camera) {
    const Vec3d position = cameraPosition(camera);
    const Vec3d kept = keptOutside(position, obstacleSpheres(riddenBody()));
    if (kept.getDistanceFrom(position) > 0.0)
        setCamera(camera, kept, toVec3d(camera->getTarget()) + (kept - position));
}

void placeForMode(scene::ICameraSceneNode* camera, u32 now, double seconds) {
    if (cameraRig.mouseLook)
        nav.mode = CameraMode::free;
    switch (nav.mode) {
    case CameraMode::flying:
        placeFlying(camera, now);
        break;
    case CameraMode::following:
        placeFollowing(camera, seconds);
        break;
    case CameraMode::free:
        if (cameraRig.mouseLook)
            flyWithHeldMoves(camera, seconds);
        keepFreeCameraOutside(camera);
        break;
    }
}

} // namespace

void placeAtStartupView(scene::ICameraSceneNode* camera) {
    const Vec3d sun = sunCentre();
    setCamera(camera, sun + startupDirection() * startupDistance, sun);
    // The home view follows the Sun: a drag turns round it and the wheel zooms, as round any body
    // flown to.
    nav.target = sunBody();
    nav.mode = nav.target >= 0 ? CameraMode::following : CameraMode::free;
    nav.followDirection = startupDirection();
    nav.followDistance = nav.zoomDistance = startupDistance;
}

namespace {

// A flight to body `index`; with `side` set (unit, from the body), the flight ends on that side
// of it rather than with the Sun behind the camera.
void flyToBody(int index, const Vec3d* side) {
    if (index < 0 || index >= static_cast<int>(bodies().size()))
        return;
    // The flight is the later order: a pose asked for in the same frame (a tour's view) gives way.
    forgetCameraPose();
    const Body& body = bodies()[index];
    const double radius = bodyRadius(body);
    const double closest = closestTo(body);
    const bool alreadyThere = nav.mode == CameraMode::following && nav.target == index;
    if (!side && alreadyThere && atClosestDistance(nav.zoomDistance, closest)) {
        showHint(L"As close as the camera goes");
        return;
    }
    takeOverCamera();
    const Vec3d centre = bodyCentre(body);
    FlightRequest request;
    request.startOffset = cameraPosition(cameraRig.viewerCamera) - centre;
    request.startLook = viewDirection(cameraRig.viewerCamera);
    // A comet near the Sun is first framed by its coma, which is what a user is after; going
    // again comes closer, down to the nucleus.
    const bool closer = alreadyThere && !side;
    const double framed = closer ? radius : std::max(radius, comaRadiusOf(body.object->node));
    request.endDistance = goToDistance(framed, closer, nav.zoomDistance, closest);
    const Vec3d toSun = sunCentre() - centre;
    if (index != sunBody() && toSun.getLength() > radius)
        request.sunDirection = Vec3d(toSun).normalize();
    if (side) {
        request.fixedEndDirection = true;
        request.endDirection = *side;
    }
    startFlight(request, index);
    // Following from straight above or below would leave the view without an up direction.
    const Vec3d end = nav.plan.endDirection;
    if (std::fabs(end.Y) > std::sin(steepestElevation)) {
        request.fixedEndDirection = true;
        request.endDirection = turnDirection(end, 0.0, 0.0);
        startFlight(request, index);
    }
}

} // namespace

void goToBody(int index) {
    flyToBody(index, nullptr);
}

void goToBodyFacing(int index, int facing, double asideDegrees) {
    if (index < 0 || facing < 0 || facing >= static_cast<int>(bodies().size()) ||
        index >= static_cast<int>(bodies().size()))
        return;
    const Vec3d toFacing = bodyCentre(bodies()[facing]) - bodyCentre(bodies()[index]);
    if (toFacing.getLength() <= 0.0) {
        flyToBody(index, nullptr);
        return;
    }
    const Vec3d side =
        turnDirection(Vec3d(toFacing).normalize(), 0.0, asideDegrees / degreesPerRadian);
    flyToBody(index, &side);
}

void goToSelected() {
    if (nav.selected < 0) {
        showHint(L"Nothing selected: click a body, or find one with / first");
        return;
    }
    widenToStartupField();
    goToBody(nav.selected);
}

void goHome() {
    takeOverCamera();
    const Vec3d sun = sunCentre();
    FlightRequest request;
    request.startOffset = cameraPosition(cameraRig.viewerCamera) - sun;
    request.startLook = viewDirection(cameraRig.viewerCamera);
    request.endDistance = startupDistance * distanceFactor(worldLayout().trueShare);
    request.fixedEndDirection = true;
    request.endDirection = startupDirection();
    startFlight(request, sunBody());
}

void cancelFlight() {
    if (nav.mode == CameraMode::flying)
        nav.mode = CameraMode::free;
}

void dragView(s32 dx, s32 dy) {
    if (onGround()) {
        turnOnGround(dx, dy);
        return;
    }
    if (nav.mode == CameraMode::following && !riding()) {
        nav.followDirection =
            turnDirection(nav.followDirection, -dx * dragRadiansPerPixel, dy * dragRadiansPerPixel);
        return;
    }
    if (cameraRig.lookAtIndex >= 1)
        return; // the view is held on the Look At body
    const Vec3d position = cameraPosition(cameraRig.viewerCamera);
    const Vec3d look = turnDirection(viewDirection(cameraRig.viewerCamera),
                                     dx * dragRadiansPerPixel, dy * dragRadiansPerPixel);
    setCamera(cameraRig.viewerCamera, position, position + look);
}

void turnRoundFollowed(double radians) {
    if (nav.mode == CameraMode::following && !riding())
        nav.followDirection = turnDirection(nav.followDirection, radians, 0.0);
}

void wheelView(int notches) {
    if (onGround()) {
        zoomFieldOfView(notches);
        return;
    }
    if (cameraRig.lookFromIndex >= 1) {
        moveRiding(notches);
        return;
    }
    if (nav.mode == CameraMode::following && !riding() && nav.target >= 0) {
        const Body& body = bodies()[nav.target];
        const Vec3d centre = bodyCentre(body);
        const double farthest =
            farthestAlong(centre, nav.followDirection, sunCentre(), wallRadius());
        nav.zoomDistance = zoomedDistance(nav.zoomDistance, notches, closestTo(body), farthest);
        return;
    }
    moveFreely(notches);
}

namespace {

// A pose asked for waits for the next placement: the bodies then stand where it is measured from.
bool posePending = false;
CameraPose pendingPose;
void placeInPose(const CameraPose& pose);

} // namespace

void placeViewerCamera(scene::ICameraSceneNode* camera) {
    if (posePending) {
        posePending = false;
        placeInPose(pendingPose);
    }
    const u32 now = navRealTimeMs();
    const double seconds = std::clamp(static_cast<u32>(now - nav.lastFrameMs) / 1000.0, 0.0, 0.25);
    nav.lastFrameMs = now;
    const std::vector<ShownSphere> spheres = shownSpheres();
    frameSpheres = &spheres;
    if (onGround()) {
        placeOnGround(camera);
        fitNearPlane(camera);
        frameSpheres = nullptr;
        return;
    }
    if (riding()) {
        nav.mode = CameraMode::free;
        placeRiding(camera);
    } else {
        placeForMode(camera, now, seconds);
    }
    // The overview's free view keeps the ecliptic level: its orbits are the scene's horizon.
    const bool fromInside =
        riddenBody() >= 0 || (nav.mode == CameraMode::free && worldLayout().trueShare >= 1.0);
    camera->setUpVector(toFloat(viewUpFor(viewDirection(camera), fromInside)));
    fitNearPlane(camera);
    frameSpheres = nullptr;
}

void turnToSky(const Vec3d& direction, double fieldDegrees) {
    scene::ICameraSceneNode* camera = cameraRig.viewerCamera;
    if (!camera || !(direction.getLength() > 0.0))
        return;
    takeOverCamera();
    nav.mode = CameraMode::free;
    nav.target = -1;
    const Vec3d from = cameraPosition(camera);
    setCamera(camera, from, from + Vec3d(direction).normalize());
    camera->setFOV(static_cast<f32>(std::clamp(fieldDegrees, 0.05, 90.0) / degreesPerRadian));
}

CameraPose currentCameraPose() {
    CameraPose pose;
    scene::ICameraSceneNode* camera = cameraRig.viewerCamera;
    if (!camera)
        return pose;
    const int count = static_cast<int>(bodies().size());
    pose.look = viewDirection(camera);
    if (riding() && riddenBody() >= 0) {
        pose.mode = PoseMode::ride;
        pose.body = riddenBody();
        pose.aimAt =
            cameraRig.lookAtIndex >= 1 ? bodyOfObject(listedObject(cameraRig.lookAtIndex)) : -1;
    } else {
        pose.mode = nav.mode == CameraMode::following ? PoseMode::follow : PoseMode::free;
        pose.body = nav.target >= 0 && nav.target < count ? nav.target : sunBody();
    }
    const Vec3d centre = pose.body >= 0 ? bodyCentre(bodies()[pose.body]) : sunCentre();
    pose.offset = cameraPosition(camera) - centre;
    return pose;
}

namespace {

void placeInPose(const CameraPose& pose) {
    scene::ICameraSceneNode* camera = cameraRig.viewerCamera;
    const int count = static_cast<int>(bodies().size());
    const int body = pose.body >= 0 && pose.body < count ? pose.body : -1;
    if (!camera)
        return;
    takeOverCamera();
    if (pose.mode == PoseMode::ride && body >= 0) {
        const int aim = pose.aimAt >= 0 && pose.aimAt < count ? pose.aimAt : -1;
        setRideChoices(bodies()[body].listedPosition, aim >= 0 ? bodies()[aim].listedPosition : 0);
        nav.rideFromIndex = cameraRig.lookFromIndex;
        const Vec3d look = Vec3d(pose.look).normalize();
        nav.rideOffset = pose.offset.dotProduct(look);
        const Vec3d centre = bodyCentre(bodies()[body]);
        setCamera(camera, centre + look * nav.rideOffset, centre + look * (nav.rideOffset + 1.0));
        return;
    }
    const Vec3d centre = body >= 0 ? bodyCentre(bodies()[body]) : sunCentre();
    nav.target = body;
    if (pose.mode == PoseMode::follow && body >= 0 && pose.offset.getLength() > 0.0) {
        nav.mode = CameraMode::following;
        nav.followDirection = Vec3d(pose.offset).normalize();
        nav.followDistance = nav.zoomDistance = pose.offset.getLength();
        setCamera(camera, centre + pose.offset, centre);
        return;
    }
    nav.mode = CameraMode::free;
    const Vec3d position = centre + pose.offset;
    setCamera(camera, position, position + Vec3d(pose.look).normalize());
}

} // namespace

void setCameraPose(const CameraPose& pose) {
    pendingPose = pose;
    posePending = true;
}

void forgetCameraPose() {
    posePending = false;
}
