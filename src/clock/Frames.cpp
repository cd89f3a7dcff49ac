// Frame rotations between the equator and the ecliptic of J2000.
#include "clock/Frames.h"

#include <cmath>

Vec3d equatorialDirection(double raDeg, double decDeg) {
    const double ra = raDeg * degToRad, dec = decDeg * degToRad;
    return Vec3d(std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec));
}

Vec3d equatorialToEcliptic(const Vec3d& v) {
    const double c = std::cos(obliquityJ2000 * degToRad), s = std::sin(obliquityJ2000 * degToRad);
    return Vec3d(v.X, c * v.Y + s * v.Z, -s * v.Y + c * v.Z);
}

Vec3d eclipticToEquatorial(const Vec3d& v) {
    const double c = std::cos(obliquityJ2000 * degToRad), s = std::sin(obliquityJ2000 * degToRad);
    return Vec3d(v.X, c * v.Y - s * v.Z, s * v.Y + c * v.Z);
}
