// The observer, and each node's light-time moment.
#include "motion/LightTime.h"

#include "motion/Counterweight.h"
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
    // Whose light time each node takes, for the observer of that count.
    std::unordered_map<const scene::ISceneNode*, std::pair<const scene::ISceneNode*, unsigned>>
        timed;
    // The observer's place at the last moment asked: every node of a frame asks for the same.
    double observerJd = NAN;
    unsigned observerOf = 0;
    Vec3d observerPlace;
};

LightTimeState state;

bool hasObserver() {
    return state.observerNode || state.observerFixed;
}

Vec3d observerKm(double jdTt) {
    if (!state.observerNode)
        return state.fixedKm;
    if (state.observerJd != jdTt || state.observerOf != state.observer) {
        state.observerPlace = trueHeliocentricKm(state.observerNode, jdTt);
        state.observerJd = jdTt;
        state.observerOf = state.observer;
    }
    return state.observerPlace;
}

bool placed(const scene::ISceneNode* node) {
    return orbitAnimatorOf(node) || counterweightOf(node);
}

// Whose light time a node takes. A planet's moons share the planet's system's moment: their own
// differ by seconds, which move them by tens of kilometres, and one moment for the system lets
// every orbit in it be worked out once a frame. In the observer's own system (the Moon seen from
// the Earth) each body keeps its own: there the seconds are the whole light time. A body takes
// the node that carries it.
const scene::ISceneNode* timedNode(const scene::ISceneNode* node) {
    const scene::ISceneNode* own = node;
    while (own && !placed(own))
        own = own->getParent();
    if (!own)
        return node;
    const scene::ISceneNode* system = own;
    for (const scene::ISceneNode* n = own; n; n = n->getParent())
        if (placed(n))
            system = n;
    for (const scene::ISceneNode* n = state.observerNode; n; n = n->getParent())
        if (n == system)
            return own;
    return system;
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
    auto& timed = state.timed[node];
    if (timed.second != state.observer)
        timed = {timedNode(node), state.observer};
    node = timed.first;
    Known& known = state.known[node];
    if (known.observer == state.observer && known.jdTt == jdTt)
        return jdTt - known.lightDays;
    const Vec3d from = observerKm(jdTt);
    double guess = known.observer == state.observer ? known.lightDays : 0.0;
    for (int step = 0; step < maxSteps; ++step) {
        const double next =
            lightDaysOver((trueHeliocentricKm(node, jdTt - guess) - from).getLength());
        // Settled, the moment just evaluated stands: its places are kept for the drawing.
        if (std::fabs(next - guess) < toleranceDays)
            break;
        guess = next;
    }
    known = {jdTt, guess, state.observer};
    return jdTt - guess;
}

void resetLightTime() {
    state = LightTimeState();
}
