// Orbit placement from the clock.
#include "objects/OrbitAnimator.h"

#include "clock/SampledEphemeris.h"
#include "clock/SceneScale.h"
#include "clock/SimClock.h"

#include <cmath>

using namespace irr;

const KeplerElements& OrbitSource::elementsAt(double jdTt) const {
    const KeplerElements* nearest = &elements;
    for (const KeplerElements& set : laterElements)
        if (std::fabs(set.epochJd - jdTt) < std::fabs(nearest->epochJd - jdTt))
            nearest = &set;
    return *nearest;
}

Vec3d OrbitSource::truePosition(double jdTt) const {
    if (fromEphemeris)
        return sampledEphemerisPosition(body, jdTt);
    if (theory)
        return blendedMoonPosition(*theory, theoryMoon, elementsAt(jdTt), jdTt);
    return keplerPosition(elementsAt(jdTt), jdTt);
}

Vec3d OrbitSource::sceneOffsetOf(const Vec3d& position) const {
    if (!solarScale)
        return eclipticToScene(position) * (sceneRadius / meanDistance);
    const double distance = position.getLength();
    if (!(distance > 0.0))
        return Vec3d(0, 0, 0);
    return eclipticToScene(position) * (sceneDistanceOfAu(distance) / distance);
}

Vec3d OrbitAnimator::sceneOffset(double jdTt) const {
    return source.sceneOffsetOf(source.truePosition(jdTt));
}

void OrbitAnimator::animateNode(scene::ISceneNode* node, u32) {
    if (node)
        placeAtOffsetFromParent(node, sceneOffset(simulationClock().jdTt()));
}

scene::ISceneNodeAnimator* OrbitAnimator::createClone(scene::ISceneNode*, scene::ISceneManager*) {
    return new OrbitAnimator(source);
}

void placeAtOffsetFromParent(scene::ISceneNode* node, const Vec3d& offset) {
    scene::ISceneNode* parent = node->getParent();
    if (!parent) {
        node->setPosition(toFloat(offset));
        return;
    }
    const core::matrix4& parentTransform = parent->getAbsoluteTransformation();
    core::vector3df target = parentTransform.getTranslation() + toFloat(offset);
    core::matrix4 inverse;
    if (parentTransform.getInverse(inverse))
        inverse.transformVect(target);
    node->setPosition(target);
}

const OrbitAnimator* orbitAnimatorOf(const scene::ISceneNode* node) {
    if (!node)
        return nullptr;
    for (scene::ISceneNodeAnimator* animator : node->getAnimators())
        if (auto* orbit = dynamic_cast<const OrbitAnimator*>(animator))
            return orbit;
    return nullptr;
}
