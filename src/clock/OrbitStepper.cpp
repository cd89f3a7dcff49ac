// Gragg's rule, Richardson's extrapolation in the substep squared, and the step's control.
#include "clock/OrbitStepper.h"

#include <array>
#include <cmath>

namespace {

constexpr int levels = 9;
const int substeps[levels] = {2, 4, 6, 8, 10, 12, 14, 16, 18};
// Relative agreement of two extrapolations that ends a step: a few hundred times double
// precision keeps the error of a thousand years' steps far below a kilometre per AU.
constexpr double tolerance = 1e-13;

struct Phase {
    Vec3d place, velocity;
};

Phase operator+(const Phase& a, const Phase& b) {
    return {a.place + b.place, a.velocity + b.velocity};
}
Phase operator-(const Phase& a, const Phase& b) {
    return {a.place - b.place, a.velocity - b.velocity};
}
Phase operator*(const Phase& a, double f) {
    return {a.place * f, a.velocity * f};
}

// The modified midpoint rule over a step in n substeps.
Phase midpoint(const OrbitState& start, double step, int n, const AccelerationFunction& pull) {
    const double h = step / n;
    Phase before{start.place, start.velocity};
    Phase now = before + Phase{start.velocity, start.acceleration} * h;
    for (int m = 1; m < n; ++m) {
        const Phase next =
            before + Phase{now.velocity, pull(start.jdTt + m * h, now.place)} * (2 * h);
        before = now;
        now = next;
    }
    const Phase last{now.velocity, pull(start.jdTt + step, now.place)};
    return (now + before + last * h) * 0.5;
}

double relativeDifference(const Phase& a, const Phase& b) {
    const double dp = (a.place - b.place).getLength() / a.place.getLength();
    const double dv = (a.velocity - b.velocity).getLength() / a.velocity.getLength();
    return std::fmax(dp, dv);
}

} // namespace

StepResult takeOrbitStep(const OrbitState& start, double step, const AccelerationFunction& pull) {
    std::array<Phase, levels> table; // the last row of Neville's tableau
    StepResult result;
    for (int k = 0; k < levels; ++k) {
        Phase value = midpoint(start, step, substeps[k], pull);
        for (int j = 1; j <= k; ++j) {
            const double ratio = static_cast<double>(substeps[k]) / substeps[k - j];
            const Phase refined = value + (value - table[j - 1]) * (1.0 / (ratio * ratio - 1.0));
            table[j - 1] = value;
            value = refined;
        }
        const Phase previous = table[k > 0 ? k - 1 : 0];
        table[k] = value;
        if (k < 2)
            continue;
        const double difference = relativeDifference(value, previous);
        if (!std::isfinite(difference))
            break;
        if (difference < tolerance) {
            result.taken = true;
            result.end.jdTt = start.jdTt + step;
            result.end.place = value.place;
            result.end.velocity = value.velocity;
            result.end.acceleration = pull(result.end.jdTt, value.place);
            result.nextStep = step * (k <= 4 ? 1.5 : k >= 7 ? 0.7 : 1.0);
            return result;
        }
    }
    result.nextStep = step * 0.4;
    return result;
}
