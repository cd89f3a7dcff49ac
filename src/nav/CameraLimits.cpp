// The camera's distance and speed rules.
#include "nav/CameraLimits.h"

#include <algorithm>
#include <cmath>

namespace {

// The camera is held this share of a radius above a surface it would otherwise cross.
constexpr double surfaceMargin = 0.05;
constexpr double slowestFreeSpeed = 0.02;
constexpr double fastestFreeSpeed = 20000.0;

} // namespace

double goToDistance(double radius, bool alreadyThere, double followDistance) {
    if (!alreadyThere)
        return goToRadii * radius;
    return std::max(followDistance / closerFactor, closestRadii * radius);
}

bool atClosestDistance(double radius, double followDistance) {
    return followDistance <= closestRadii * radius * 1.001;
}

double zoomedDistance(double distance, int notches, double minDistance, double maxDistance) {
    const double zoomed = distance * std::pow(zoomRatio, -notches);
    return std::clamp(zoomed, minDistance, std::max(minDistance, maxDistance));
}

double farthestAlong(const Vec3d& from, const Vec3d& dir, const Vec3d& centre, double radius) {
    // |from - centre + t dir| = radius: t^2 + 2 b t + c = 0 with b = dir.(from - centre).
    const Vec3d relative = from - centre;
    const double b = dir.dotProduct(relative);
    const double c = relative.getLengthSQ() - radius * radius;
    if (c > 0.0)
        return 0.0;
    return -b + std::sqrt(b * b - c);
}

double freeFlightSpeed(double surfaceDistance, double multiplier) {
    return std::clamp(slowSpeedShare * multiplier * surfaceDistance, slowestFreeSpeed,
                      fastestFreeSpeed);
}

double nearestSurfaceDistance(const Vec3d& point, const std::vector<BodySphere>& bodies) {
    double nearest = 2.0 * sceneRadius;
    for (const BodySphere& body : bodies)
        nearest = std::min(nearest, point.getDistanceFrom(body.centre) - body.radius);
    return nearest;
}

Vec3d keepOutsideBodies(const Vec3d& point, const std::vector<BodySphere>& bodies,
                        const Vec3d& sceneCentre) {
    Vec3d result = point;
    for (const BodySphere& body : bodies) {
        const double least = body.radius * (1.0 + surfaceMargin);
        Vec3d away = result - body.centre;
        const double distance = away.getLength();
        if (distance >= least)
            continue;
        away = distance > 1e-9 ? away / distance : Vec3d(0, 1, 0);
        result = body.centre + away * least;
    }
    Vec3d out = result - sceneCentre;
    if (out.getLength() > sceneRadius)
        result = sceneCentre + out.normalize() * sceneRadius;
    return result;
}
