// The distance scale read-out: scene distance from the Sun turned into millions of kilometres and
// astronomical units.
#pragma once

#include <irrlicht.h>

// The read-out text for a scene distance d, interpolated linearly in the scale table; from the
// last point (7000) on it is ">15000 Mkm = 100 a.u.".
irr::core::stringc formatDistance(irr::f32 d);
