// Adding up the true positions of a node's orbit and its primaries' orbits.
#include "viewer/TruePlaces.h"

#include "objects/OrbitAnimator.h"

namespace {

constexpr double kmPerAu = 149597870.7;

// The ephemerides of the planets and the comets' and asteroids' elements give AU; the Moon's
// theory and the moons' elements kilometres.
double auPerUnit(const OrbitSource& source) {
    const bool inAu =
        (source.fromEphemeris && source.body != EphemerisBody::moon) || source.solarScale;
    return inAu ? 1.0 : 1.0 / kmPerAu;
}

} // namespace

Vec3d trueHeliocentricAu(const irr::scene::ISceneNode* node, double jdTt) {
    Vec3d sum(0, 0, 0);
    for (; node; node = node->getParent())
        if (const OrbitAnimator* orbit = orbitAnimatorOf(node))
            sum += orbit->source.truePosition(jdTt) * auPerUnit(orbit->source);
    return sum;
}
