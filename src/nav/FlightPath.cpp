// Flight planning and the pose along a planned flight.
#include "nav/FlightPath.h"

#include <algorithm>
#include <cmath>

namespace {

// Seconds added per unit of natural logarithm of the distance ratio: a tenfold change takes
// about two seconds, a hop across the whole scene hits the four-second limit.
constexpr double secondsPerLogRatio = 0.45;
constexpr double minimumDistance = 1e-6;
constexpr int turnSamples = 600;

double baseDuration(double startDistance, double endDistance) {
    const double ratio = std::fabs(std::log(endDistance / startDistance));
    return std::clamp(shortestFlightSeconds + secondsPerLogRatio * ratio, shortestFlightSeconds,
                      longestFlightSeconds);
}

Vec3d chooseEndDirection(const FlightRequest& request, const Vec3d& startDirection) {
    if (request.fixedEndDirection)
        return Vec3d(request.endDirection).normalize();
    if (request.sunDirection.getLength() < 0.5)
        return startDirection;
    return limitAngleTo(startDirection, request.sunDirection,
                        maxSunAngleDegrees / degreesPerRadian);
}

// Stretches the flight, then the turn, until no part of the view turns faster than the limit.
void holdTurnRate(FlightPlan& plan) {
    for (int attempt = 0; attempt < 60; ++attempt) {
        const double rate = flightTurnRate(plan);
        if (rate <= maxTurnDegreesPerSecond)
            return;
        const double factor = rate / maxTurnDegreesPerSecond * 1.02;
        if (plan.duration < longestFlightSeconds) {
            plan.duration = std::min(longestFlightSeconds, plan.duration * factor);
            plan.turnDuration = turnShareOfFlight * plan.duration;
        } else if (plan.turnDuration < plan.duration) {
            plan.turnDuration = std::min(plan.duration, plan.turnDuration * factor);
        } else {
            plan.duration *= factor;
            plan.turnDuration = plan.duration;
        }
    }
}

} // namespace

FlightPlan planFlight(const FlightRequest& request) {
    FlightPlan plan;
    plan.startLook = Vec3d(request.startLook).normalize();
    plan.startDistance = request.startOffset.getLength();
    if (plan.startDistance < minimumDistance) {
        // Starting at the point itself: back out along the view.
        plan.startDirection = -plan.startLook;
        plan.startDistance = minimumDistance;
    } else {
        plan.startDirection = request.startOffset / plan.startDistance;
    }
    plan.endDistance = std::max(request.endDistance, minimumDistance);
    plan.endDirection = chooseEndDirection(request, plan.startDirection);
    plan.duration = baseDuration(plan.startDistance, plan.endDistance);
    plan.turnDuration = turnShareOfFlight * plan.duration;
    holdTurnRate(plan);
    return plan;
}

FlightPose flightPose(const FlightPlan& plan, double seconds) {
    const double s = smoothStep(seconds / plan.duration);
    const double distance =
        plan.startDistance * std::exp(s * std::log(plan.endDistance / plan.startDistance));
    const Vec3d direction = slerpDirection(plan.startDirection, plan.endDirection, s);
    const double w = smoothStep(seconds / plan.turnDuration);
    FlightPose pose;
    pose.offset = direction * distance;
    pose.look = slerpDirection(plan.startLook, -direction, w);
    return pose;
}

double flightTurnRate(const FlightPlan& plan) {
    const double step = plan.duration / turnSamples;
    double fastest = 0.0;
    Vec3d previous = flightPose(plan, 0.0).look;
    for (int i = 1; i <= turnSamples; ++i) {
        const Vec3d look = flightPose(plan, i * step).look;
        fastest = std::max(fastest, angleBetween(previous, look) / step);
        previous = look;
    }
    return fastest * degreesPerRadian;
}
