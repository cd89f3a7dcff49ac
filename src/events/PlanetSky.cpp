// Geocentric apparent places of the planets, one at a time and on a grid.
#include "events/PlanetSky.h"

#include <cmath>

namespace {

// The speed of light in AU per day.
constexpr double lightAuPerDay = 173.1446327;

const char* const planetNames[skyPlanetCount] = {"Mercury", "Venus",  "Mars",   "Jupiter",
                                                 "Saturn",  "Uranus", "Neptune"};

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
    for (size_t i = 0; i < count; ++i) {
        const double t = grid.time(i);
        const Vec3d earth = ephemerisPosition(EphemerisBody::earth, t);
        grid.sun.push_back(-earth);
        for (int p = 0; p < skyPlanetCount; ++p) {
            const Vec3d now = ephemerisPosition(skyPlanets[p], t);
            // The place the light left from, on the line through this step's and the previous
            // step's places (the first step looks a step ahead instead).
            const Vec3d before =
                i > 0 ? helio[p].back() : ephemerisPosition(skyPlanets[p], t - step);
            const double lightTime = (now - earth).getLength() / lightAuPerDay;
            grid.planets[p].push_back(now + (now - before) * (-lightTime / step) - earth);
            helio[p].push_back(now);
        }
        grid.saturnHelio.push_back(helio[4].back());
    }
    return grid;
}
