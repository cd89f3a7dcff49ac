// The clock-driven circle.
#include "motion/CircleAnimator.h"

#include "clock/SimClock.h"

#include <cmath>

using namespace irr;

CircleAnimator::CircleAnimator(const core::vector3df& center, f32 radius, f32 speed,
                               const core::vector3df& direction)
    : center(center), direction(direction), radius(radius), speed(speed) {
    // The engine's own choice of the circle's axes, so that a map keeps its start angle.
    core::vector3df axis = direction;
    axis.normalize();
    const core::vector3df helper =
        axis.Y != 0 ? core::vector3df(50, 0, 0) : core::vector3df(0, 50, 0);
    v = helper.crossProduct(axis).normalize();
    u = v.crossProduct(axis).normalize();
}

core::vector3df CircleAnimator::positionAt(double seconds) const {
    const double angle = std::fmod(seconds * static_cast<double>(speed), 2.0 * M_PI);
    const f32 c = static_cast<f32>(std::cos(angle)), s = static_cast<f32>(std::sin(angle));
    return center + u * (radius * c) + v * (radius * s);
}

void CircleAnimator::animateNode(scene::ISceneNode* node, u32) {
    if (node)
        node->setPosition(positionAt(secondsSinceMapEpoch()));
}

scene::ISceneNodeAnimator* CircleAnimator::createClone(scene::ISceneNode*, scene::ISceneManager*) {
    return new CircleAnimator(center, radius, speed, direction);
}

void CircleAnimator::serializeAttributes(io::IAttributes* out,
                                         io::SAttributeReadWriteOptions*) const {
    core::vector3df axis = direction;
    out->addVector3d("Center", center);
    out->addFloat("Radius", radius);
    out->addFloat("Speed", speed);
    out->addVector3d("Direction", axis.normalize());
}

double secondsSinceMapEpoch() {
    return (simulationClock().jdUt() - mapEpochJd) * 86400.0;
}
