// A body's stand-off from the barycentre it shares with a heavy moon.
#include "motion/Counterweight.h"
#include "motion/LightTime.h"

#include "clock/Frames.h"
#include "clock/SimClock.h"
#include "motion/WorldLayout.h"

using namespace irr;

namespace {

OrbitSource opposite(const OrbitSource& moon, double massShare) {
    OrbitSource s = moon;
    s.scale = -massShare;
    return s;
}

} // namespace

CounterweightAnimator::CounterweightAnimator(const OrbitSource& moonFromBody, double massShare)
    : standOff(opposite(moonFromBody, massShare)) {}

Vec3d CounterweightAnimator::trueOffsetKm(double jdTt) const {
    return standOff.truePosition(jdTt) * standOff.kmPerUnit();
}

Vec3d CounterweightAnimator::sceneOffset(double jdTt) const {
    return standOff.sceneOffsetOf(standOff.truePosition(jdTt));
}

// Not cached as the orbits' offsets are: one body has it, and a moon's elements are cheap.
Vec3d CounterweightAnimator::layoutOffset(double jdTt) const {
    return standOff.layoutOffsetOf(standOff.truePosition(jdTt));
}

void CounterweightAnimator::animateNode(scene::ISceneNode* node, u32) {
    if (!node)
        return;
    const double jdTt = lightTimeMoment(node, simulationClock().jdTt());
    placeInLayout(node, worldLayout().trueShare <= 0.0 ? sceneOffset(jdTt) : Vec3d(), jdTt);
}

scene::ISceneNodeAnimator* CounterweightAnimator::createClone(scene::ISceneNode*,
                                                              scene::ISceneManager*) {
    return new CounterweightAnimator(standOff, -standOff.scale);
}

const CounterweightAnimator* counterweightOf(const scene::ISceneNode* node) {
    if (!node)
        return nullptr;
    for (scene::ISceneNodeAnimator* animator : node->getAnimators())
        if (auto* standOff = dynamic_cast<const CounterweightAnimator*>(animator))
            return standOff;
    return nullptr;
}
