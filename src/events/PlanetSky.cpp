// Geocentric apparent places of the planets, one at a time and on a grid.
#include "events/PlanetSky.h"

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

} // namespace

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
    for (size_t i = 0; i < count; ++i) {
        const Vec3d earth = ephemerisPosition(EphemerisBody::earth, grid.time(i));
        grid.sun.push_back(-earth);
        for (int p = 0; p < skyPlanetCount; ++p) {
            // The place the light left from, on the line through this step's and the previous
            // step's places.
            const Vec3d now = helio[p][i + 1], before = helio[p][i];
            const double lightTime = (now - earth).getLength() / lightAuPerDay;
            grid.planets[p].push_back(now + (now - before) * (-lightTime / step) - earth);
        }
        grid.saturnHelio.push_back(helio[4][i + 1]);
    }
    return grid;
}
