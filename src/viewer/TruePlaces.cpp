// Adding up the true positions of a node's orbit and its primaries' orbits.
#include "viewer/TruePlaces.h"
#include "clock/Frames.h"

#include "motion/OrbitAnimator.h"

Vec3d trueHeliocentricAu(const irr::scene::ISceneNode* node, double jdTt) {
    return trueHeliocentricKm(node, jdTt) / kmPerAu;
}
