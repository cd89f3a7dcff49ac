// The true places of the scene's bodies, from the orbits that move them: the scene draws them at
// compressed distances, but each orbit knows its true position from its primary.
#pragma once

#include "clock/Vec3d.h"

#include <irrlicht.h>

// The true heliocentric position (ecliptic J2000, AU) at a moment (TT) of a node that orbits (a
// body's carrier, or a body hung on one), adding up its orbit and its primaries'; a node with no
// orbit above it stands at the Sun.
Vec3d trueHeliocentricAu(const irr::scene::ISceneNode* node, double jdTt);
