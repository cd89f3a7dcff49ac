// The distance scale read-out: scene distance from the Sun turned into millions of kilometres and
// astronomical units.
#pragma once

#include <irrlicht.h>

// The read-out text for the camera's scene distance d from the Sun: the true distance of the
// scene's distance mapping, led by "Sun: " so that it says what it measures; from 7000 (100 AU)
// on it is "Sun: >15000 Mkm = 100 a.u.".
irr::core::stringc formatDistance(irr::f32 d);

// The same text for a true distance in AU (the true layout), counted as far as the walls go.
irr::core::stringc formatTrueDistance(double au);

// The field of view's read-out: "FOV 45 deg" in degrees, under two degrees "FOV 30.5'" in
// arcminutes, as a telescope's field is given.
irr::core::stringw formatFieldOfView(double degrees);
