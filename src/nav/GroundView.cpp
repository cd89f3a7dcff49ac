// The camera on a body's surface and the ground drawn below the horizon.
#include "nav/GroundView.h"

#include "base/AppContext.h"
#include "clock/SimClock.h"
#include "map/GameObject.h"
#include "motion/SpinAnimator.h"
#include "nav/BodyCatalog.h"
#include "nav/CameraRig.h"

#include <algorithm>
#include <cmath>

using namespace irr;

namespace {

constexpr double radiansPerDegree = 3.14159265358979323846 / 180.0;
constexpr double dragDegreesPerPixel = 0.2;
constexpr double steepestAltitude = 89.5;
// The camera stands this share of the radius above the mesh's outermost vertices, so that no
// facet of the body comes between it and the sky.
constexpr double liftShare = 2e-4;
constexpr int horizonSteps = 72;

struct Ground {
    bool on = false;
    GroundSpot spot;
    double azimuthDeg = 180.0;
    double altitudeDeg = 15.0;
    int aimBody = -1;    // a body to turn to at the next placements
    int aimPlacings = 0; // how many more placements turn to it
};
Ground ground;

Vec3d unit(const core::vector3df& v) {
    return Vec3d(toVec3d(v)).normalize();
}

// The ground's colour: the dust of Mars, the rock of airless bodies, soil elsewhere.
video::SColor groundColour(const Body& body) {
    if (body.title == "Mars")
        return video::SColor(255, 92, 50, 30);
    if (body.title == "Earth")
        return video::SColor(255, 34, 42, 26);
    return video::SColor(255, 48, 46, 44);
}

void drawGroundCone(const Vec3d& eye, const GroundAxes& axes, double reach, video::SColor colour) {
    video::IVideoDriver* driver = appContext.driver;
    video::S3DVertex vertices[horizonSteps + 2];
    u16 indices[horizonSteps * 3];
    const core::vector3df normal = toFloat(axes.zenith);
    vertices[0] = video::S3DVertex(toFloat(axes.zenith * -reach), normal, colour, {0, 0});
    for (int i = 0; i <= horizonSteps; ++i) {
        const Vec3d rim = groundDirection(axes, 360.0 * i / horizonSteps, 0.0) * reach;
        vertices[i + 1] = video::S3DVertex(toFloat(rim), normal, colour, {0, 0});
    }
    for (int i = 0; i < horizonSteps; ++i) {
        indices[i * 3] = 0;
        indices[i * 3 + 1] = static_cast<u16>(i + 1);
        indices[i * 3 + 2] = static_cast<u16>(i + 2);
    }
    video::SMaterial material;
    material.Lighting = false;
    material.BackfaceCulling = false;
    material.ZBuffer = video::ECFN_NEVER;
    material.ZWriteEnable = false;
    driver->setMaterial(material);
    core::matrix4 world;
    world.setTranslation(toFloat(eye));
    driver->setTransform(video::ETS_WORLD, world);
    driver->drawIndexedTriangleList(vertices, horizonSteps + 2, indices, horizonSteps);
}

void drawCardinals(scene::ICameraSceneNode* camera, const GroundAxes& axes, double reach) {
    gui::IGUIFont* font = appContext.guienv->getSkin()->getFont();
    scene::ISceneCollisionManager* collision = appContext.smgr->getSceneCollisionManager();
    const Vec3d eye = toVec3d(camera->getAbsolutePosition());
    const Vec3d look = Vec3d(toVec3d(camera->getTarget()) - eye).normalize();
    static const wchar_t* const names[4] = {L"N", L"E", L"S", L"W"};
    for (int i = 0; i < 4; ++i) {
        const Vec3d direction = groundDirection(axes, 90.0 * i, 0.0);
        if (direction.dotProduct(look) <= 0.05)
            continue;
        const core::position2di at =
            collision->getScreenCoordinatesFrom3DPosition(toFloat(eye + direction * reach), camera);
        const core::dimension2du size = font->getDimension(names[i]);
        const s32 w = static_cast<s32>(size.Width), h = static_cast<s32>(size.Height);
        font->draw(names[i], core::recti(at.X - w / 2, at.Y + 4, at.X + w, at.Y + 4 + h),
                   video::SColor(255, 255, 210, 120));
    }
}

// Turns the view to the body asked for, from where everything was drawn: during the placement the
// nodes that no orbit places may not yet stand where this frame puts them.
void turnToAimedBody(const Vec3d& eye, const GroundAxes& axes) {
    const int aim = ground.aimPlacings > 0 ? ground.aimBody : -1;
    ground.aimPlacings = std::max(ground.aimPlacings - 1, 0);
    if (aim >= 0 && aim < static_cast<int>(bodies().size()) && aim != ground.spot.body) {
        const Vec3d to = Vec3d(bodyCentre(bodies()[aim]) - eye).normalize();
        const double degrees = 1.0 / radiansPerDegree;
        lookFromGround(std::atan2(to.dotProduct(axes.east), to.dotProduct(axes.north)) * degrees,
                       std::asin(std::clamp(to.dotProduct(axes.zenith), -1.0, 1.0)) * degrees);
    }
}

} // namespace

GroundAxes groundAxesOf(const Vec3d& meridian, const Vec3d& east, const Vec3d& pole,
                        double latitudeDeg, double longitudeDeg) {
    const double lat = latitudeDeg * radiansPerDegree, lon = longitudeDeg * radiansPerDegree;
    const Vec3d outward = meridian * std::cos(lon) + east * std::sin(lon);
    GroundAxes axes;
    axes.zenith = outward * std::cos(lat) + pole * std::sin(lat);
    axes.north = outward * -std::sin(lat) + pole * std::cos(lat);
    axes.east = meridian * -std::sin(lon) + east * std::cos(lon);
    return axes;
}

Vec3d groundDirection(const GroundAxes& axes, double azimuthDeg, double altitudeDeg) {
    const double az = azimuthDeg * radiansPerDegree, alt = altitudeDeg * radiansPerDegree;
    return (axes.north * std::cos(az) + axes.east * std::sin(az)) * std::cos(alt) +
           axes.zenith * std::sin(alt);
}

void standOnGround(const GroundSpot& spot) {
    if (spot.body < 0 || spot.body >= static_cast<int>(bodies().size()))
        return;
    ground.on = true;
    ground.spot = spot;
    ground.azimuthDeg = spot.latitudeDeg >= 0.0 ? 180.0 : 0.0;
    ground.altitudeDeg = 15.0;
}

void leaveGround() {
    ground.on = false;
}

bool onGround() {
    return ground.on && ground.spot.body >= 0 &&
           ground.spot.body < static_cast<int>(bodies().size());
}

const GroundSpot& groundSpot() {
    return ground.spot;
}

void lookFromGround(double azimuthDeg, double altitudeDeg) {
    ground.azimuthDeg = azimuthDeg - 360.0 * std::floor(azimuthDeg / 360.0);
    ground.altitudeDeg = std::clamp(altitudeDeg, -steepestAltitude, steepestAltitude);
}

double groundAzimuthDeg() {
    return ground.azimuthDeg;
}

double groundAltitudeDeg() {
    return ground.altitudeDeg;
}

void aimFromGround(int body) {
    // Held for a few placements: on the first after a change of layout the nodes that no orbit
    // places (the Sun) still stand where the old layout had them.
    ground.aimBody = body;
    ground.aimPlacings = 4;
}

void turnOnGround(s32 dx, s32 dy) {
    lookFromGround(ground.azimuthDeg - dx * dragDegreesPerPixel,
                   ground.altitudeDeg + dy * dragDegreesPerPixel);
}

GroundAxes groundAxesNow() {
    // The body's rotation model where it has one, at the clock's moment; else the node's own
    // turning, whose X axis is the prime meridian, -Y the north pole and -Z the east.
    scene::ISceneNode* node = bodies()[ground.spot.body].object->node;
    for (scene::ISceneNodeAnimator* animator : node->getAnimators())
        if (const SpinAnimator* spin = dynamic_cast<const SpinAnimator*>(animator)) {
            const SimClock& clock = simulationClock();
            const BodyAxes axes = bodyAxes(spin->model, clock.jdTt(), clock.jdUt());
            const Vec3d east = axes.pole.crossProduct(axes.meridian);
            return groundAxesOf(eclipticToScene(axes.meridian), eclipticToScene(east),
                                eclipticToScene(axes.pole), ground.spot.latitudeDeg,
                                ground.spot.longitudeDeg);
        }
    const core::matrix4& turn = node->getAbsoluteTransformation();
    core::vector3df x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    turn.rotateVect(x);
    turn.rotateVect(y);
    turn.rotateVect(z);
    return groundAxesOf(unit(x), unit(z) * -1.0, unit(y) * -1.0, ground.spot.latitudeDeg,
                        ground.spot.longitudeDeg);
}

void placeOnGround(scene::ICameraSceneNode* camera) {
    const Body& body = bodies()[ground.spot.body];
    const GroundAxes axes = groundAxesNow();
    const double radius = bodyRadius(body);
    const double trueKm = body.object->trueRadiusKm;
    const double lift = std::max(trueKm > 0.0 ? ground.spot.heightKm / trueKm : 0.0, 0.0);
    const Vec3d eye = bodyCentre(body) + axes.zenith * (radius * (1.0 + lift + liftShare));
    camera->setPosition(toFloat(eye));
    camera->updateAbsolutePosition();
    camera->setTarget(toFloat(eye + groundDirection(axes, ground.azimuthDeg, ground.altitudeDeg)));
    camera->setUpVector(toFloat(axes.zenith));
}

void drawGround() {
    scene::ICameraSceneNode* camera = cameraRig.viewerCamera;
    if (!onGround() || !camera || camera != appContext.smgr->getActiveCamera())
        return;
    const GroundAxes axes = groundAxesNow();
    const double reach = std::min(camera->getNearValue() * 10.0, camera->getFarValue() * 0.5);
    drawGroundCone(toVec3d(camera->getAbsolutePosition()), axes, reach,
                   groundColour(bodies()[ground.spot.body]));
    drawCardinals(camera, axes, reach);
    turnToAimedBody(toVec3d(camera->getAbsolutePosition()), axes);
}
