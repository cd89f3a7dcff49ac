// Directions between the frames the ephemerides use and the scene: the equator of J2000 (ICRF),
// the ecliptic of J2000, and the scene's axes (+X toward the vernal equinox, +Z toward ecliptic
// longitude 90 degrees, +Y toward the ecliptic's north pole).
#pragma once

#include "clock/Vec3d.h"

// The astronomical unit in kilometres (IAU 2012 Resolution B2).
constexpr double kmPerAu = 149597870.7;
// Mean obliquity of the ecliptic at J2000 (IAU 1976), degrees.
constexpr double obliquityJ2000 = 23.4392911;
constexpr double degToRad = 3.14159265358979323846 / 180.0;

// Unit vector of a right ascension and declination (degrees), equatorial J2000 frame.
Vec3d equatorialDirection(double raDeg, double decDeg);
// An equatorial J2000 vector in the ecliptic J2000 frame.
Vec3d equatorialToEcliptic(const Vec3d& v);
// The inverse: an ecliptic J2000 vector in the equatorial J2000 frame.
Vec3d eclipticToEquatorial(const Vec3d& v);
// An ecliptic J2000 vector in scene axes (the scene's Y is the ecliptic's z).
inline Vec3d eclipticToScene(const Vec3d& v) {
    return Vec3d(v.X, v.Z, v.Y);
}
// The inverse: a scene vector in the ecliptic J2000 frame (the swap is its own inverse).
inline Vec3d sceneToEcliptic(const Vec3d& v) {
    return Vec3d(v.X, v.Z, v.Y);
}
