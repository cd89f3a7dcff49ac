// Quadratic interpolation of the Sun's and the Moon's places through three evaluations.
#include "events/SunMoonWindow.h"

#include "clock/Ephemeris.h"

#include <libnova/libnova.h>

#include <cmath>

namespace {

constexpr double stepDays = 1.0 / 24.0;

// ELP 2000-82B carries a tidal acceleration of the Moon of -23.8946"/cy^2; the canon's Delta T
// goes with -25.858"/cy^2. Half the difference times T^2 is the shift of the mean longitude.
constexpr double longitudeShiftArcsecPerCy2 = 0.5 * (-25.858 + 23.8946);
constexpr double meanMotionDegPerDay = 13.176396;

Vec3d quadratic(const Vec3d (&p)[3], double u) {
    return p[0] * (0.5 * u * (u - 1)) + p[1] * (1 - u * u) + p[2] * (0.5 * u * (u + 1));
}

Vec3d quadraticSlope(const Vec3d (&p)[3], double u) {
    return p[0] * (u - 0.5) + p[1] * (-2 * u) + p[2] * (u + 0.5);
}

} // namespace

Vec3d correctedMoonPosition(double jdTt) {
    // The Moon a little further along its orbit: the same shift of the mean longitude moves the
    // argument of latitude with it, so the Moon keeps to its orbit.
    const double t = (jdTt - 2451545.0) / 36525.0;
    const double shiftDays = longitudeShiftArcsecPerCy2 * t * t / (meanMotionDegPerDay * 3600.0);
    // The program's ephemeris truncates ELP 2000-82B at 1e-5, which moves the Moon by up to 30 km;
    // at 1e-7 it stays within a kilometre of the full series (0.0001 in gamma) for a third more.
    ln_rect_posn p;
    ln_get_lunar_geo_posn(jdTt + shiftDays, &p, 1e-7);
    return Vec3d(p.X, p.Y, p.Z);
}

SunMoonWindow::SunMoonWindow(double centreTt) : centre_(centreTt) {
    for (int i = 0; i < 3; ++i) {
        const double t = centreTt + (i - 1) * stepDays;
        earth_[i] = ephemerisPosition(EphemerisBody::earth, t) * kmPerAu;
        moon_[i] = correctedMoonPosition(t);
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
