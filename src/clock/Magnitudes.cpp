// Saturn's and the Moon's magnitudes from the ephemerides' places.
#include "clock/Magnitudes.h"

#include "clock/EclipticPrecession.h"
#include "clock/Ephemeris.h"

#include <cmath>

namespace {

constexpr double lightAuPerDay = 173.1446327;

double degrees(double radians) {
    return radians / degToRad;
}

// Longitude in the ring plane of a direction given by ecliptic longitude and latitude (radians)
// for a ring of inclination i and node (radians): Meeus's U1 and U2.
double ringLongitude(double lon, double lat, double i, double node) {
    return std::atan2(std::sin(i) * std::sin(lat) +
                          std::cos(i) * std::cos(lat) * std::sin(lon - node),
                      std::cos(lat) * std::cos(lon - node));
}

} // namespace

double saturnMagnitude(double jdTt) {
    const Vec3d earth = ephemerisPosition(EphemerisBody::earth, jdTt);
    const double lightDays =
        (ephemerisPosition(EphemerisBody::saturn, jdTt) - earth).getLength() / lightAuPerDay;
    const Vec3d helio = ephemerisPosition(EphemerisBody::saturn, jdTt - lightDays);
    const Vec3d geo = helio - earth;
    // The ring's plane is given in the ecliptic and equinox of date.
    const Vec3d h = eclipticJ2000ToDate(helio, jdTt), g = eclipticJ2000ToDate(geo, jdTt);
    const double t = (jdTt - 2451545.0) / 36525.0;
    const double i = (28.075216 - 0.012998 * t + 0.000004 * t * t) * degToRad;
    const double node = (169.508470 + 1.394681 * t + 0.000412 * t * t) * degToRad;
    const double r = h.getLength(), delta = g.getLength();
    const double lon = std::atan2(g.Y, g.X), lat = std::asin(g.Z / delta);
    const double helioLon = std::atan2(h.Y, h.X), helioLat = std::asin(h.Z / r);
    const double sinB =
        std::sin(i) * std::cos(lat) * std::sin(lon - node) - std::cos(i) * std::sin(lat);
    double du = std::fabs(
        degrees(ringLongitude(helioLon, helioLat, i, node) - ringLongitude(lon, lat, i, node)));
    if (du > 180.0)
        du = 360.0 - du;
    return -8.88 + 5.0 * std::log10(r * delta) + 0.044 * du - 2.60 * std::fabs(sinB) +
           1.25 * sinB * sinB;
}

double moonMagnitude(double jdTt) {
    const Vec3d moon = ephemerisPosition(EphemerisBody::moon, jdTt) / kmPerAu;
    const Vec3d sunFromMoon = -ephemerisPosition(EphemerisBody::earth, jdTt) - moon;
    const Vec3d earthFromMoon = -moon;
    const double r = sunFromMoon.getLength(), delta = earthFromMoon.getLength();
    const double a = degrees(std::acos(
        std::fmax(-1.0, std::fmin(1.0, sunFromMoon.dotProduct(earthFromMoon) / (r * delta)))));
    return 0.21 + 5.0 * std::log10(r * delta) + 0.026 * a + 4e-9 * a * a * a * a;
}
