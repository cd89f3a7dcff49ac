// Geocentric apparent places of the planets, one at a time and on a grid.
#include "events/PlanetSky.h"

#include "clock/EclipticPrecession.h"

#include <libnova/libnova.h>

#include <cmath>

namespace {

// The speed of light in AU per day.
constexpr double lightAuPerDay = 173.1446327;

const char* const planetNames[skyPlanetCount] = {"Mercury", "Venus",  "Mars",   "Jupiter",
                                                 "Saturn",  "Uranus", "Neptune"};

// Grid steps between evaluations of a planet's theory: its heliocentric path is smooth enough
// for a cubic through four evaluations that far apart to stay within a few ten-thousandths of a
// degree, which is all the scans need (each event is refined on the theories), while the
// Earth's place, which moves the view of every planet, is evaluated at every step.
const int stepsPerEvaluation[skyPlanetCount] = {1, 1, 4, 16, 32, 64, 64};

// A planet's heliocentric places on the grid's moments, one step before the first included
// (index 0) for the light-time's slope.
std::vector<Vec3d> helioOnGrid(int p, const SkyGrid& grid, size_t count) {
    const long every = stepsPerEvaluation[p];
    // Evaluations from two before the first place needed to two after the last.
    const long first = -2;
    const long evaluations = static_cast<long>(count) / every + 5;
    std::vector<Vec3d> at;
    for (long k = 0; k < evaluations; ++k)
        at.push_back(ephemerisPosition(
            skyPlanets[p], grid.start + static_cast<double>((first + k) * every) * grid.step));
    std::vector<Vec3d> places;
    for (long i = -1; i < static_cast<long>(count); ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(every) - first;
        const long j = static_cast<long>(std::floor(x));
        const double u = x - static_cast<double>(j);
        // Lagrange's cubic through evaluations j - 1 to j + 2.
        places.push_back(
            at[j - 1] * (-u * (u - 1) * (u - 2) / 6) + at[j] * ((u + 1) * (u - 1) * (u - 2) / 2) +
            at[j + 1] * (-(u + 1) * u * (u - 2) / 2) + at[j + 2] * ((u + 1) * u * (u - 1) / 6));
    }
    return places;
}

// Half the span of the central difference that gives the Earth's velocity.
constexpr double velocityStepDays = 0.05;

Vec3d turnedAboutZ(const Vec3d& v, double degrees) {
    const double c = std::cos(degrees * degToRad), s = std::sin(degrees * degToRad);
    return Vec3d(c * v.X - s * v.Y, s * v.X + c * v.Y, v.Z);
}

} // namespace

Vec3d earthVelocity(double jdTt) {
    const Vec3d after = ephemerisPosition(EphemerisBody::earth, jdTt + velocityStepDays);
    const Vec3d before = ephemerisPosition(EphemerisBody::earth, jdTt - velocityStepDays);
    return (after - before) / (2 * velocityStepDays);
}

Vec3d placeOfDate(const Vec3d& geocentric, const Vec3d& velocity, double jdTt) {
    // The light arrives from where it left, seen from an observer moving at v: the direction
    // leans toward v by v/c (the first order is within 0.001" of the relativistic formula).
    const Vec3d aberrated = geocentric + velocity * (geocentric.getLength() / lightAuPerDay);
    ln_nutation nutation;
    ln_get_nutation(jdTt, &nutation);
    return turnedAboutZ(eclipticJ2000ToDate(aberrated, jdTt), nutation.longitude);
}

SkyOfDate::SkyOfDate(double jdTt)
    : t_(jdTt), earth_(ephemerisPosition(EphemerisBody::earth, jdTt)),
      velocity_(earthVelocity(jdTt)) {}

Vec3d SkyOfDate::sun() const {
    return placeOfDate(-earth_, velocity_, t_);
}

Vec3d SkyOfDate::planet(EphemerisBody body) const {
    return placeOfDate(apparentPlanetFrom(body, t_, earth_), velocity_, t_);
}

const char* skyPlanetName(int index) {
    return planetNames[index];
}

Vec3d apparentPlanet(EphemerisBody body, double jdTt) {
    return apparentPlanetFrom(body, jdTt, ephemerisPosition(EphemerisBody::earth, jdTt));
}

Vec3d apparentPlanetFrom(EphemerisBody body, double jdTt, const Vec3d& earth) {
    const double lightTime = (ephemerisPosition(body, jdTt) - earth).getLength() / lightAuPerDay;
    return ephemerisPosition(body, jdTt - lightTime) - earth;
}

Vec3d apparentSun(double jdTt) {
    return -ephemerisPosition(EphemerisBody::earth, jdTt);
}

double eclipticLongitude(const Vec3d& v) {
    return wrapDegrees(std::atan2(v.Y, v.X) / degToRad);
}

double wrapDegrees(double degrees) {
    return degrees - 360.0 * std::floor((degrees + 180.0) / 360.0);
}

double separationDegrees(const Vec3d& a, const Vec3d& b) {
    // atan2 of the cross and dot products keeps small angles exact.
    return std::atan2(a.crossProduct(b).getLength(), a.dotProduct(b)) / degToRad;
}

SkyGrid buildSkyGrid(double from, double to, double step) {
    SkyGrid grid;
    grid.start = from;
    grid.step = step;
    const size_t count = static_cast<size_t>(std::ceil((to - from) / step)) + 1;
    std::vector<Vec3d> helio[skyPlanetCount];
    for (int p = 0; p < skyPlanetCount; ++p)
        helio[p] = helioOnGrid(p, grid, count);
    // The Earth one step before and after, for its velocity by central differences.
    std::vector<Vec3d> earths;
    for (size_t i = 0; i < count + 2; ++i)
        earths.push_back(ephemerisPosition(EphemerisBody::earth, from + step * (double(i) - 1)));
    for (size_t i = 0; i < count; ++i) {
        const Vec3d earth = earths[i + 1];
        const Vec3d velocity = (earths[i + 2] - earths[i]) / (2 * step);
        grid.sun.push_back(-earth);
        grid.sunOfDate.push_back(placeOfDate(-earth, velocity, grid.time(i)));
        for (int p = 0; p < skyPlanetCount; ++p) {
            // The place the light left from, on the line through this step's and the previous
            // step's places.
            const Vec3d now = helio[p][i + 1], before = helio[p][i];
            const double lightTime = (now - earth).getLength() / lightAuPerDay;
            grid.planets[p].push_back(now + (now - before) * (-lightTime / step) - earth);
            grid.planetsOfDate[p].push_back(
                placeOfDate(grid.planets[p].back(), velocity, grid.time(i)));
        }
        grid.saturnHelio.push_back(helio[4][i + 1]);
    }
    return grid;
}
