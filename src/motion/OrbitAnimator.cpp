// Orbit placement from the clock.
#include "motion/OrbitAnimator.h"
#include "clock/Frames.h"

#include "clock/PathWorker.h"
#include "clock/SampledEphemeris.h"
#include "clock/SceneScale.h"
#include "clock/SimClock.h"
#include "motion/Counterweight.h"
#include "motion/LightTime.h"
#include "motion/WorldLayout.h"

#include <cmath>

using namespace irr;

size_t OrbitSource::setIndexAt(double jdTt) const {
    size_t nearest = 0;
    double nearestDays = std::fabs(elements.epochJd - jdTt);
    for (size_t k = 0; k < laterElements.size(); ++k)
        if (std::fabs(laterElements[k].epochJd - jdTt) < nearestDays) {
            nearest = k + 1;
            nearestDays = std::fabs(laterElements[k].epochJd - jdTt);
        }
    return nearest;
}

const KeplerElements& OrbitSource::elementsAt(double jdTt) const {
    const size_t k = setIndexAt(jdTt);
    return k == 0 ? elements : laterElements[k - 1];
}

OrbitSource withPaths(const OrbitSource& source) {
    OrbitSource out = source;
    if (!source.integrated() && source.solarScale && !source.fromEphemeris && !source.theory &&
        !source.elements.hasPlane) {
        // Near-parabolic comets (Hale-Bopp) stay on their ellipses: their osculating elements
        // swing too far between perihelia for a line drawn from them.
        auto closed = [](const KeplerElements& k) { return k.e < 0.99 && k.a > 0.0; };
        bool all = closed(source.elements);
        for (const KeplerElements& k : source.laterElements)
            all &= closed(k);
        if (!all)
            return out;
        out.paths.push_back(std::make_shared<PerturbedOrbit>(source.elements));
        for (const KeplerElements& k : source.laterElements)
            out.paths.push_back(std::make_shared<PerturbedOrbit>(k));
    }
    return out;
}

Vec3d OrbitSource::truePosition(double jdTt) const {
    if (fromEphemeris)
        return sampledEphemerisPosition(body, jdTt) * scale;
    if (theory)
        return blendedMoonPosition(*theory, theoryMoon, elementsAt(jdTt), jdTt) * scale;
    if (integrated())
        return placeOnPath(paths[setIndexAt(jdTt)], jdTt) * scale;
    return keplerPosition(elementsAt(jdTt), jdTt) * scale;
}

Vec3d OrbitSource::sceneOffsetOf(const Vec3d& position) const {
    if (!solarScale)
        return eclipticToScene(position) * (sceneRadius / meanDistance);
    const double distance = position.getLength();
    if (!(distance > 0.0))
        return Vec3d(0, 0, 0);
    return eclipticToScene(position) * (sceneDistanceOfAu(distance) / distance);
}

double OrbitSource::kmPerUnit() const {
    const bool inAu = (fromEphemeris && body != EphemerisBody::moon) || solarScale;
    return inAu ? kmPerAu : 1.0;
}

Vec3d OrbitSource::layoutOffsetOf(const Vec3d& position) const {
    const Vec3d trueUnits = eclipticToScene(position) * (kmPerUnit() / kmPerTrueUnit);
    return blendPlaces(sceneOffsetOf(position), trueUnits, worldLayout().trueShare);
}

Vec3d OrbitAnimator::truePosition(double jdTt) const {
    if (jdTt != trueJd) {
        trueCached = source.truePosition(jdTt);
        trueJd = jdTt;
    }
    return trueCached;
}

Vec3d OrbitAnimator::sceneOffset(double jdTt) const {
    return source.sceneOffsetOf(truePosition(jdTt));
}

Vec3d OrbitAnimator::layoutOffset(double jdTt) const {
    const WorldLayout& layout = worldLayout();
    if (jdTt == cachedJd && layout.trueShare == cachedShare)
        return cachedOffset;
    cachedOffset = source.layoutOffsetOf(truePosition(jdTt));
    cachedJd = jdTt;
    cachedShare = layout.trueShare;
    return cachedOffset;
}

void OrbitAnimator::animateNode(scene::ISceneNode* node, u32) {
    if (!node)
        return;
    const double jdTt = lightTimeMoment(node, simulationClock().jdTt());
    placeInLayout(node, worldLayout().trueShare <= 0.0 ? sceneOffset(jdTt) : Vec3d(), jdTt);
}

void placeInLayout(scene::ISceneNode* node, const Vec3d& overviewOffset, double jdTt) {
    if (worldLayout().trueShare <= 0.0)
        placeAtOffsetFromParent(node, overviewOffset);
    else
        placeAtAbsolute(node, layoutPositionOf(node, jdTt) - worldLayout().origin);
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

void placeAtAbsolute(scene::ISceneNode* node, const Vec3d& position) {
    scene::ISceneNode* parent = node->getParent();
    core::vector3df target = toFloat(position);
    if (parent) {
        core::matrix4 inverse;
        if (parent->getAbsoluteTransformation().getInverse(inverse))
            inverse.transformVect(target);
    }
    node->setPosition(target);
}

Vec3d layoutPositionOf(const scene::ISceneNode* node, double jdTt) {
    Vec3d sum(0, 0, 0);
    for (; node; node = node->getParent()) {
        if (const OrbitAnimator* orbit = orbitAnimatorOf(node))
            sum += orbit->layoutOffset(jdTt);
        if (const CounterweightAnimator* standOff = counterweightOf(node))
            sum += standOff->layoutOffset(jdTt);
    }
    return sum;
}

Vec3d trueHeliocentricKm(const scene::ISceneNode* node, double jdTt) {
    Vec3d sum(0, 0, 0);
    for (; node; node = node->getParent()) {
        if (const OrbitAnimator* orbit = orbitAnimatorOf(node))
            sum += orbit->truePosition(jdTt) * orbit->source.kmPerUnit();
        if (const CounterweightAnimator* standOff = counterweightOf(node))
            sum += standOff->trueOffsetKm(jdTt);
    }
    return sum;
}

const OrbitAnimator* orbitAnimatorOf(const scene::ISceneNode* node) {
    if (!node)
        return nullptr;
    for (scene::ISceneNodeAnimator* animator : node->getAnimators())
        if (auto* orbit = dynamic_cast<const OrbitAnimator*>(animator))
            return orbit;
    return nullptr;
}
