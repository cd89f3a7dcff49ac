// Growing the path step by step and reading it back.
#include "clock/PerturbedOrbit.h"

#include "clock/PlanetPull.h"

#include <algorithm>
#include <cmath>

namespace {

// Steps of a tenth of a period at most (and never over 100 days), so that the quintic between
// two stored states stays within a few milliarcseconds of the integration.
double maxStep(const KeplerElements& k) {
    const double periodDays = 2.0 * 3.14159265358979323846 / 0.01720209895 * std::pow(k.a, 1.5);
    return std::fmin(100.0, periodDays / 10.0);
}

// A step that shrank below this means an encounter the integration cannot go through.
constexpr double minStepDays = 1e-5;
// Steps are stored in batches of this many days, so that a reader waits at most that long.
constexpr double batchDays = 3650.0;

Vec3d quintic(const OrbitState& a, const OrbitState& b, double jdTt) {
    const double h = b.jdTt - a.jdTt;
    const double s = (jdTt - a.jdTt) / h;
    const double s2 = s * s, s3 = s2 * s, s4 = s3 * s, s5 = s4 * s;
    const double h0 = 1 - 10 * s3 + 15 * s4 - 6 * s5;
    const double h1 = s - 6 * s3 + 8 * s4 - 3 * s5;
    const double h2 = 0.5 * (s2 - 3 * s3 + 3 * s4 - s5);
    const double h3 = 0.5 * (s3 - 2 * s4 + s5);
    const double h4 = -4 * s3 + 7 * s4 - 3 * s5;
    const double h5 = 10 * s3 - 15 * s4 + 6 * s5;
    return a.place * h0 + a.velocity * (h1 * h) + a.acceleration * (h2 * h * h) +
           b.acceleration * (h3 * h * h) + b.velocity * (h4 * h) + b.place * h5;
}

// The stored states on either side of a moment the branch covers, found by bisection; the
// branch's moments run away from the epoch, so `later` says which way they grow.
Vec3d placeOnBranch(const std::vector<OrbitState>& states, double jdTt, bool later) {
    const auto beyond =
        later ? std::upper_bound(states.begin(), states.end(), jdTt,
                                 [](double t, const OrbitState& s) { return t < s.jdTt; })
              : std::upper_bound(states.begin(), states.end(), jdTt,
                                 [](double t, const OrbitState& s) { return t > s.jdTt; });
    if (beyond == states.begin())
        return states.front().place;
    if (beyond == states.end())
        return states.back().place;
    return quintic(*(beyond - 1), *beyond, jdTt);
}

} // namespace

OrbitState stateOfElements(const KeplerElements& k) {
    // The velocity by a fourth-order difference over a ten-thousandth of a period: within 1e-13
    // of the analytic one, and it keeps every convention of keplerPosition. The moments count
    // from the epoch, not as Julian dates, whose rounding (5e-10 days) would spoil the speed
    // by a few parts in a billion and the place, over a century, by an arcsecond.
    KeplerElements fromEpoch = k;
    fromEpoch.epochJd = 0.0;
    fromEpoch.accelerationEpochJd = k.accelerationEpochJd - k.epochJd;
    const double h = 1e-4 * 360.0 / std::fmax(k.n, 1e-9);
    auto at = [&](double days) { return keplerPosition(fromEpoch, days); };
    OrbitState state;
    state.jdTt = k.epochJd;
    state.place = keplerPosition(k, k.epochJd);
    state.velocity = (at(-2 * h) - at(2 * h) + (at(h) - at(-h)) * 8.0) / (12.0 * h);
    return state;
}

PerturbedOrbit::PerturbedOrbit(const KeplerElements& elements) : start(elements) {
    // The acceleration waits for the first extension: it needs the planets' grid, which the
    // start-up should not pay for.
    const OrbitState first = stateOfElements(elements);
    ahead.states.push_back(first);
    behind.states.push_back(first);
    ahead.nextStep = maxStep(elements) * 0.1;
    behind.nextStep = -ahead.nextStep;
}

bool PerturbedOrbit::covers(const Branch& branch, double jdTt) const {
    const double reached = branch.states.back().jdTt;
    return &branch == &ahead ? jdTt <= reached : jdTt >= reached;
}

bool PerturbedOrbit::storedPlace(double jdTt, Vec3d& out) const {
    std::lock_guard<std::mutex> hold(pathLock);
    const bool later = jdTt >= start.epochJd;
    const Branch& branch = later ? ahead : behind;
    if (!covers(branch, jdTt))
        return false;
    out = placeOnBranch(branch.states, jdTt, later);
    return true;
}

void PerturbedOrbit::extendBranch(Branch& branch, double jdTt, const std::atomic<bool>* stop) {
    const double direction = &branch == &ahead ? 1.0 : -1.0;
    const double limit = start.epochJd + direction * maxReachDays;
    const double target = direction > 0 ? std::fmin(jdTt, limit) : std::fmax(jdTt, limit);
    const double largest = maxStep(start);
    const AccelerationFunction pull = smallBodyAcceleration;
    OrbitState state;
    {
        std::lock_guard<std::mutex> hold(pathLock);
        state = branch.states.back();
    }
    while (!branch.ended && (target - state.jdTt) * direction > 0.0) {
        if (stop && stop->load())
            return;
        std::vector<OrbitState> batch;
        const double batchEnd = state.jdTt + direction * batchDays;
        while ((batchEnd - state.jdTt) * direction > 0.0 &&
               (target - state.jdTt) * direction > 0.0) {
            const double step = direction * std::fmin(std::fabs(branch.nextStep), largest);
            const StepResult result = takeOrbitStep(state, step, pull);
            branch.nextStep = result.nextStep;
            if (std::fabs(result.nextStep) < minStepDays) {
                branch.ended = true;
                break;
            }
            if (!result.taken)
                continue;
            state = result.end;
            batch.push_back(state);
        }
        std::lock_guard<std::mutex> hold(pathLock);
        branch.states.insert(branch.states.end(), batch.begin(), batch.end());
    }
}

void PerturbedOrbit::extendTo(double jdTt, const std::atomic<bool>* stop) {
    if (!std::isfinite(jdTt))
        return;
    std::lock_guard<std::mutex> one(extending);
    if (!accelerationKnown) {
        const OrbitState& first = ahead.states.front();
        const Vec3d acceleration = smallBodyAcceleration(first.jdTt, first.place);
        std::lock_guard<std::mutex> hold(pathLock);
        ahead.states.front().acceleration = acceleration;
        behind.states.front().acceleration = acceleration;
        accelerationKnown = true;
    }
    extendBranch(jdTt >= start.epochJd ? ahead : behind, jdTt, stop);
}

Vec3d PerturbedOrbit::place(double jdTt) {
    Vec3d out;
    if (storedPlace(jdTt, out))
        return out;
    extendTo(jdTt);
    if (storedPlace(jdTt, out))
        return out;
    return keplerPosition(start, jdTt);
}
