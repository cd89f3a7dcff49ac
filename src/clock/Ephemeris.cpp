// libnova's theories behind our one ephemeris call, and Pluto's long-range elements.
#include "clock/Ephemeris.h"

#include "clock/Kepler.h"
#include "clock/Magnitudes.h"

#include <libnova/libnova.h>

#include <limits>
#include <mutex>

#include <cmath>
#include <cstring>

namespace {

using HelioFunction = void (*)(double, ln_helio_posn*);

struct Entry {
    const char* name;
    HelioFunction helio;
};

const Entry entries[ephemerisBodyCount] = {
    {"Mercury", ln_get_mercury_helio_coords}, {"Venus", ln_get_venus_helio_coords},
    {"Earth", ln_get_earth_helio_coords},     {"Mars", ln_get_mars_helio_coords},
    {"Jupiter", ln_get_jupiter_helio_coords}, {"Saturn", ln_get_saturn_helio_coords},
    {"Uranus", ln_get_uranus_helio_coords},   {"Neptune", ln_get_neptune_helio_coords},
    {"Pluto", ln_get_pluto_helio_coords},     {"Moon", nullptr},
};

// libnova's Pluto series holds for 1885-2099; ten years inside each end the position passes over
// to the mean elements, so that crossing an end never makes Pluto jump.
constexpr double plutoSeriesStart = 2409177.5; // 1885-01-01
constexpr double plutoSeriesEnd = 2488068.5;   // 2099-12-31
constexpr double plutoBlendDays = 3652.5;

Vec3d fromSpherical(double lonDeg, double latDeg, double r) {
    const double lon = lonDeg * degToRad, lat = latDeg * degToRad;
    return Vec3d(r * std::cos(lat) * std::cos(lon), r * std::cos(lat) * std::sin(lon),
                 r * std::sin(lat));
}

// libnova returns VSOP87 positions in the ecliptic and equinox of J2000 already. Its series keep
// the last moment's result in static memory, so the small bodies' thread and the frame's take
// turns.
Vec3d helioPosition(HelioFunction helio, double jdTt) {
    static std::mutex oneAtATime;
    ln_helio_posn p;
    {
        std::lock_guard<std::mutex> hold(oneAtATime);
        helio(jdTt, &p);
    }
    return fromSpherical(p.L, p.B, p.R);
}

// ELP 2000-82B carries a tidal acceleration of the Moon of -23.8946"/cy^2; the Delta T we use
// (Stephenson, Morrison and Hohenkerk 2016 with its 2021 addendum) was fitted to eclipse records
// with -25.82"/cy^2, the value of JPL's DE430. Half the difference times T^2 is the shift of the
// mean longitude; without it the Moon runs ahead by about T^2 arcseconds.
constexpr double longitudeShiftArcsecPerCy2 = 0.5 * (-25.82 + 23.8946);
constexpr double meanMotionDegPerDay = 13.176396;

Vec3d moonPosition(double jdTt) {
    // The Moon a little further along its orbit: the same shift of the mean longitude moves the
    // argument of latitude with it, so the Moon keeps to its orbit.
    const double t = (jdTt - 2451545.0) / 36525.0;
    const double shiftDays = longitudeShiftArcsecPerCy2 * t * t / (meanMotionDegPerDay * 3600.0);
    // Truncated at 1e-5 the series moves the Moon by up to 30 km (16"); at 1e-7 it stays within a
    // kilometre of the full series (0.0001 in an eclipse's gamma) for a third more time.
    ln_rect_posn p;
    ln_get_lunar_geo_posn(jdTt + shiftDays, &p, 1e-7);
    return Vec3d(p.X, p.Y, p.Z);
}

// Pluto's elements and rates per Julian century for 3000 BC to AD 3000, with respect to the mean
// ecliptic and equinox of J2000: E. M. Standish, "Keplerian Elements for Approximate Positions of
// the Major Planets", JPL Solar System Dynamics, Tables 2a and 2b.
Vec3d plutoFromElements(double jdTt) {
    const double t = (jdTt - 2451545.0) / 36525.0;
    const double longPeri = 224.09702598 - 0.00968827 * t;
    const double node = 110.30167986 - 0.00809981 * t;
    const double meanLongitude = 238.96535011 + 145.18042903 * t;
    KeplerElements k;
    k.epochJd = jdTt;
    k.a = 39.48686035 + 0.00449751 * t;
    k.e = 0.24885238 + 0.00006016 * t;
    k.i = 17.14104260 + 0.00000501 * t;
    k.node = node;
    k.peri = longPeri - node;
    k.m = meanLongitude - longPeri - 0.01262724 * t * t;
    return keplerPosition(k, jdTt);
}

Vec3d plutoPosition(double jdTt) {
    if (jdTt <= plutoSeriesStart || jdTt >= plutoSeriesEnd)
        return plutoFromElements(jdTt);
    const double inside = std::fmin(jdTt - plutoSeriesStart, plutoSeriesEnd - jdTt);
    const Vec3d series = helioPosition(ln_get_pluto_helio_coords, jdTt);
    if (inside >= plutoBlendDays)
        return series;
    const double w = inside / plutoBlendDays;
    return series * w + plutoFromElements(jdTt) * (1.0 - w);
}

} // namespace

bool findEphemerisBody(const char* name, EphemerisBody& body) {
    for (int i = 0; i < ephemerisBodyCount; ++i) {
        if (name && std::strcmp(name, entries[i].name) == 0) {
            body = static_cast<EphemerisBody>(i);
            return true;
        }
    }
    return false;
}

Vec3d ephemerisPosition(EphemerisBody body, double jdTt) {
    if (body == EphemerisBody::moon)
        return moonPosition(jdTt);
    if (body == EphemerisBody::pluto)
        return plutoPosition(jdTt);
    return helioPosition(entries[static_cast<int>(body)].helio, jdTt);
}

double magnitudeFromEarth(EphemerisBody body, double jdTt) {
    switch (body) {
    case EphemerisBody::mercury:
        return ln_get_mercury_magnitude(jdTt);
    case EphemerisBody::venus:
        return ln_get_venus_magnitude(jdTt);
    case EphemerisBody::mars:
        return ln_get_mars_magnitude(jdTt);
    case EphemerisBody::jupiter:
        return ln_get_jupiter_magnitude(jdTt);
    case EphemerisBody::saturn:
        return saturnMagnitude(jdTt);
    case EphemerisBody::uranus:
        return ln_get_uranus_magnitude(jdTt);
    case EphemerisBody::neptune:
        return ln_get_neptune_magnitude(jdTt);
    case EphemerisBody::pluto:
        return ln_get_pluto_magnitude(jdTt);
    case EphemerisBody::moon:
        return moonMagnitude(jdTt);
    default:
        return std::numeric_limits<double>::quiet_NaN();
    }
}
