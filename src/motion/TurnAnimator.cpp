// The clock-driven turn.
#include "motion/TurnAnimator.h"

#include "motion/CircleAnimator.h"

#include <cmath>

using namespace irr;

namespace {

f32 turned(f32 from, f32 degreesPerTenth, double seconds) {
    return static_cast<f32>(
        std::fmod(static_cast<double>(from) + degreesPerTenth * 0.1 * seconds, 360.0));
}

} // namespace

core::vector3df TurnAnimator::rotationAt(const core::vector3df& from, double seconds) const {
    return core::vector3df(turned(from.X, speed.X, seconds), turned(from.Y, speed.Y, seconds),
                           turned(from.Z, speed.Z, seconds));
}

void TurnAnimator::animateNode(scene::ISceneNode* node, u32) {
    if (!node)
        return;
    if (!started) {
        start = node->getRotation();
        started = true;
    }
    node->setRotation(rotationAt(start, secondsSinceMapEpoch()));
}

scene::ISceneNodeAnimator* TurnAnimator::createClone(scene::ISceneNode*, scene::ISceneManager*) {
    return new TurnAnimator(speed);
}
