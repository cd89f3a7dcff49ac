// The direction of the Earth's rotation axis at a moment, in the ecliptic J2000 frame: the pole
// of J2000 moved by the precession of the equator (libnova's), which turns it by half a degree
// a century.
#pragma once

#include "clock/Frames.h"

Vec3d earthPoleOfDate(double jdTt);
