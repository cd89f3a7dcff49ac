// The observer, and each node's light-time moment.
#include "motion/LightTime.h"

#include "motion/OrbitAnimator.h"

#include <cmath>
#include <unordered_map>

using namespace irr;

namespace {

// A millisecond: a body at 50 km/s moves 50 m in it, far below anything drawn.
constexpr double toleranceDays = 1e-3 / 86400.0;
constexpr int maxSteps = 6;

struct Known {
    double jdTt = 0.0;
    double lightDays = 0.0;
    unsigned observer = 0;
};

struct LightTimeState {
    bool on = true;
    const scene::ISceneNode* observerNode = nullptr;
    bool observerFixed = false;
    Vec3d fixedKm;
    // Counts observer changes: a node's moment worked out for another observer is not reused.
    unsigned observer = 1;
    std::unordered_map<const scene::ISceneNode*, Known> known;
};

LightTimeState state;

bool hasObserver() {
    return state.observerNode || state.observerFixed;
}

Vec3d observerKm(double jdTt) {
    return state.observerNode ? trueHeliocentricKm(state.observerNode, jdTt) : state.fixedKm;
}

} // namespace

void setLightTimeOn(bool on) {
    state.on = on;
    ++state.observer;
}

bool lightTimeOn() {
    return state.on;
}

void observeLightFrom(const scene::ISceneNode* node) {
    if (node == state.observerNode && !state.observerFixed)
        return;
    state.observerNode = node;
    state.observerFixed = false;
    ++state.observer;
}

void observeLightAt(const Vec3d& heliocentricKm) {
    if (state.observerFixed && !state.observerNode && heliocentricKm == state.fixedKm)
        return;
    state.observerNode = nullptr;
    state.observerFixed = true;
    state.fixedKm = heliocentricKm;
    ++state.observer;
}

void observeNoLight() {
    if (!hasObserver())
        return;
    state.observerNode = nullptr;
    state.observerFixed = false;
    ++state.observer;
}

double lightDaysOver(double km) {
    return km / speedOfLightKmPerSecond / 86400.0;
}

double lightTimeMoment(const scene::ISceneNode* node, double jdTt) {
    if (!state.on || !hasObserver() || !node || !std::isfinite(jdTt))
        return jdTt;
    Known& known = state.known[node];
    if (known.observer == state.observer && known.jdTt == jdTt)
        return jdTt - known.lightDays;
    const Vec3d from = observerKm(jdTt);
    double guess = known.observer == state.observer ? known.lightDays : 0.0;
    for (int step = 0; step < maxSteps; ++step) {
        const double next =
            lightDaysOver((trueHeliocentricKm(node, jdTt - guess) - from).getLength());
        const bool settled = std::fabs(next - guess) < toleranceDays;
        guess = next;
        if (settled)
            break;
    }
    known = {jdTt, guess, state.observer};
    return jdTt - guess;
}

void resetLightTime() {
    state = LightTimeState();
}
