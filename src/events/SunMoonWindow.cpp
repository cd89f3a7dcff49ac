// Quadratic interpolation of the Sun's and the Moon's places through three evaluations.
#include "events/SunMoonWindow.h"

#include "clock/Ephemeris.h"

#include <cmath>

namespace {

constexpr double stepDays = 1.0 / 24.0;

Vec3d quadratic(const Vec3d (&p)[3], double u) {
    return p[0] * (0.5 * u * (u - 1)) + p[1] * (1 - u * u) + p[2] * (0.5 * u * (u + 1));
}

Vec3d quadraticSlope(const Vec3d (&p)[3], double u) {
    return p[0] * (u - 0.5) + p[1] * (-2 * u) + p[2] * (u + 0.5);
}

} // namespace

SunMoonWindow::SunMoonWindow(double centreTt) : centre_(centreTt) {
    for (int i = 0; i < 3; ++i) {
        const double t = centreTt + (i - 1) * stepDays;
        earth_[i] = ephemerisPosition(EphemerisBody::earth, t) * kmPerAu;
        moon_[i] = ephemerisPosition(EphemerisBody::moon, t);
    }
}

Vec3d SunMoonWindow::earth(double jdTt) const {
    return quadratic(earth_, (jdTt - centre_) / stepDays);
}

Vec3d SunMoonWindow::earthVelocity(double jdTt) const {
    return quadraticSlope(earth_, (jdTt - centre_) / stepDays) / (stepDays * 86400.0);
}

Vec3d SunMoonWindow::moon(double jdTt) const {
    return quadratic(moon_, (jdTt - centre_) / stepDays);
}
