// Apparent topocentric places: the body's apparent geocentric place of date, less the place's
// own position on the turning, flattened Earth.
#include "place/SkyFromPlace.h"

#include "clock/DeltaT.h"
#include "clock/EclipticPrecession.h"
#include "events/PlanetSky.h"

#include <libnova/nutation.h>
#include <libnova/sidereal_time.h>

#include <cmath>

namespace {

// The Earth's equatorial radius and flattening (WGS 84).
constexpr double earthRadiusKm = 6378.137;
constexpr double earthFlattening = 1.0 / 298.257223563;
constexpr double lightAuPerDay = 173.1446327;
constexpr double radToDeg = 1.0 / degToRad;

const SkyBody bodies[skyBodyCount] = {
    {"Sun", true, EphemerisBody::earth, 695700.0},
    {"Moon", false, EphemerisBody::moon, 1737.4},
    {"Mercury", false, EphemerisBody::mercury, 2439.7},
    {"Venus", false, EphemerisBody::venus, 6051.8},
    {"Mars", false, EphemerisBody::mars, 3389.5},
    {"Jupiter", false, EphemerisBody::jupiter, 69911.0},
    {"Saturn", false, EphemerisBody::saturn, 58232.0},
    {"Uranus", false, EphemerisBody::uranus, 25362.0},
    {"Neptune", false, EphemerisBody::neptune, 24622.0},
    {"Pluto", false, EphemerisBody::pluto, 1188.3},
};

Vec3d turnedAboutZ(const Vec3d& v, double degrees) {
    const double c = std::cos(degrees * degToRad), s = std::sin(degrees * degToRad);
    return Vec3d(c * v.X - s * v.Y, s * v.X + c * v.Y, v.Z);
}

// From the ecliptic of date to the equator of date, about the equinox's line.
Vec3d eclipticToEquatorOfDate(const Vec3d& v, double obliquityDeg) {
    const double c = std::cos(obliquityDeg * degToRad), s = std::sin(obliquityDeg * degToRad);
    return Vec3d(v.X, c * v.Y - s * v.Z, s * v.Y + c * v.Z);
}

// The body's apparent place of date from the Earth's centre, ecliptic and true equinox, AU. The
// Moon is taken where it was a light time earlier in the Earth's own frame, which is its whole
// aberration; the annual aberration of the rest follows the Earth's motion round the Sun.
Vec3d eclipticPlaceOfDate(const SkyBody& body, double jdTt) {
    if (body.body == EphemerisBody::moon) {
        const Vec3d now = ephemerisPosition(EphemerisBody::moon, jdTt);
        const double lightTime = now.getLength() / kmPerAu / lightAuPerDay;
        const Vec3d moon = ephemerisPosition(EphemerisBody::moon, jdTt - lightTime) / kmPerAu;
        ln_nutation nutation;
        ln_get_nutation(jdTt, &nutation);
        return turnedAboutZ(eclipticJ2000ToDate(moon, jdTt), nutation.longitude);
    }
    const Vec3d geocentric = body.sun ? apparentSun(jdTt) : apparentPlanet(body.body, jdTt);
    return placeOfDate(geocentric, earthVelocity(jdTt), jdTt);
}

// The place's position from the Earth's centre in the equator of date, AU.
Vec3d placePosition(const Place& place, double siderealDeg) {
    const double phi = place.latitudeDeg * degToRad;
    const double ratio = 1.0 - earthFlattening;
    const double u = std::atan(ratio * std::tan(phi));
    const double height = place.heightM / 1000.0 / earthRadiusKm;
    const double rhoSin = ratio * std::sin(u) + height * std::sin(phi);
    const double rhoCos = std::cos(u) + height * std::cos(phi);
    const double theta = siderealDeg * degToRad;
    return Vec3d(rhoCos * std::cos(theta), rhoCos * std::sin(theta), rhoSin) *
           (earthRadiusKm / kmPerAu);
}

double wrap360(double degrees) {
    return degrees - 360.0 * std::floor(degrees / 360.0);
}

} // namespace

const SkyBody& skyBody(int index) {
    return bodies[index];
}

double localSiderealDegrees(const Place& place, double jdUt) {
    return wrap360(ln_get_apparent_sidereal_time(jdUt) * 15.0 + place.longitudeDeg);
}

SkyPlace skyPlaceOf(const SkyBody& body, const Place& place, double jdUt, const Air& air) {
    const double jdTt = terrestrialOfUniversal(jdUt);
    ln_nutation nutation;
    ln_get_nutation(jdTt, &nutation);
    const Vec3d geocentric = eclipticToEquatorOfDate(eclipticPlaceOfDate(body, jdTt),
                                                     nutation.ecliptic + nutation.obliquity);
    const double sidereal = localSiderealDegrees(place, jdUt);
    const Vec3d seen = geocentric - placePosition(place, sidereal);
    SkyPlace sky;
    sky.distanceAu = seen.getLength();
    sky.raDeg = wrap360(std::atan2(seen.Y, seen.X) * radToDeg);
    sky.decDeg = std::asin(seen.Z / sky.distanceAu) * radToDeg;
    sky.geocentricRaDeg = wrap360(std::atan2(geocentric.Y, geocentric.X) * radToDeg);
    sky.hourAngleDeg = wrap360(sidereal - sky.raDeg + 180.0) - 180.0;
    const double h = sky.hourAngleDeg * degToRad, d = sky.decDeg * degToRad;
    const double phi = place.latitudeDeg * degToRad;
    sky.altitudeDeg =
        std::asin(std::sin(phi) * std::sin(d) + std::cos(phi) * std::cos(d) * std::cos(h)) *
        radToDeg;
    sky.azimuthDeg = wrap360(
        std::atan2(-std::cos(d) * std::sin(h),
                   std::sin(d) * std::cos(phi) - std::cos(d) * std::sin(phi) * std::cos(h)) *
        radToDeg);
    sky.apparentAltitudeDeg = refracted(sky.altitudeDeg, air);
    sky.semidiameterDeg = std::asin(body.radiusKm / (sky.distanceAu * kmPerAu)) * radToDeg;
    return sky;
}
