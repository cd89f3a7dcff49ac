// One step of a Bulirsch-Stoer integrator with step control for the motion of a small body:
// Gragg's modified midpoint rule at ever finer substeps, extrapolated to a zero substep, until
// two extrapolations agree to the tolerance.
#pragma once

#include "clock/Frames.h"

#include <functional>

struct OrbitState {
    double jdTt = 0.0;
    Vec3d place;        // AU
    Vec3d velocity;     // AU / day
    Vec3d acceleration; // AU / day^2, at the state's place and moment
};

using AccelerationFunction = std::function<Vec3d(double jdTt, const Vec3d& place)>;

struct StepResult {
    bool taken = false;
    OrbitState end;
    double nextStep = 0.0; // the step (days, signed) to try next
};

// Tries a step of `step` days (negative: back in time) from a state. When the extrapolation does
// not converge the step is not taken and nextStep is a smaller one to try; after a step taken,
// nextStep is what the last one's convergence suggests.
StepResult takeOrbitStep(const OrbitState& start, double step, const AccelerationFunction& pull);
