// The camera's flight to a body as a function of real time: where the camera is relative to the
// point it flies to, and where it looks. Pure: the caller adds the point's current position, so a
// moving body is tracked, and the plan never depends on the simulated clock.
#pragma once

#include "nav/NavMath.h"

// Limits of every flight.
constexpr double shortestFlightSeconds = 1.0;
constexpr double longestFlightSeconds = 4.0;
// The view is on the body once this share of the flight is over...
constexpr double turnShareOfFlight = 0.4;
// ...and never turns faster than this.
constexpr double maxTurnDegreesPerSecond = 90.0;
// At the end the Sun is at most this far behind the camera, so the lit side is in view.
constexpr double maxSunAngleDegrees = 45.0;

struct FlightRequest {
    Vec3d startOffset;        // the camera minus the point flown to, at the start
    Vec3d startLook;          // unit view direction at the start
    double endDistance = 1.0; // from the point at the end
    // Unit direction from the point to the Sun; zero when the point is the Sun itself.
    Vec3d sunDirection;
    // When set, the flight ends on this side of the point (unit), whatever the Sun's place.
    bool fixedEndDirection = false;
    Vec3d endDirection;
};

struct FlightPlan {
    Vec3d startDirection; // unit, from the point to the camera
    Vec3d endDirection;
    Vec3d startLook;
    double startDistance = 1.0;
    double endDistance = 1.0;
    double duration = shortestFlightSeconds; // real seconds
    double turnDuration = turnShareOfFlight * shortestFlightSeconds;
};

struct FlightPose {
    Vec3d offset; // the camera minus the point
    Vec3d look;   // unit view direction
};

// Duration grows with the logarithm of the distance ratio; the view turns in the first 40% of
// it. A turn that would pass 90 degrees a second first lengthens the flight up to 4 seconds and
// then the turn, so that the limit always holds.
FlightPlan planFlight(const FlightRequest& request);

// The pose `seconds` after the start: the distance moves logarithmically and the camera swings
// round the point along a great circle, both eased in and out; the view turns from where it
// looked towards the point. Before 0 and after the end the end poses hold.
FlightPose flightPose(const FlightPlan& plan, double seconds);

// The fastest turn of the view along the whole flight, in degrees per second (sampled finely).
double flightTurnRate(const FlightPlan& plan);
