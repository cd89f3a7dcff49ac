// The Moon's shadow in the fundamental plane (through the Earth's centre, across the shadow's
// axis): where the axis passes, how wide the penumbra and the umbra are there, and where the axis
// meets the ground. The geometry behind the solar eclipses' kinds and their local facts.
#pragma once

#include "events/SunMoonWindow.h"

// The square of the Earth's eccentricity (flattening 1/298.257).
constexpr double earthE2 = 0.00669438;

// The shadow's elements, lengths in Earth equatorial radii.
struct MoonShadow {
    double x = 0, y = 0;         // the axis, y toward the north pole's projection
    double l1 = 0, l2 = 0;       // penumbra and umbra radii (l2 < 0: the umbra reaches the plane)
    double tanF1 = 0, tanF2 = 0; // the cones' half-angles
    double sinD = 0;             // sine of the axis's declination
    Vec3d east, north, z;        // the plane's axes in the ecliptic J2000 frame; z toward the Sun
};

// The shadow at a moment (TT), with the Earth's pole of that date (ecliptic J2000).
MoonShadow moonShadowAt(const SunMoonWindow& window, double jdTt, const Vec3d& pole);

// The axis's distance from the Earth's centre with the Earth's flattening: below 1 where the axis
// meets the surface.
double axisOnEarth(const MoonShadow& s);

// The moments (TT) at which the axis first meets the Earth and leaves it, around a moment at
// which it meets it, searched up to four hours either side (a moment at that limit stands for an
// end not found).
struct CentralSpan {
    double first = 0.0, last = 0.0;
};
CentralSpan centralSpanAround(const SunMoonWindow& window, const Vec3d& pole, double insideTt);
