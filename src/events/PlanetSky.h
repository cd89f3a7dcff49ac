// The planets and the Sun as seen from the Earth's centre: directions corrected for the light's
// travel time, evaluated one at a time for refining, or on a grid of moments for scanning a
// span, where each body's theory is evaluated once a step.
#pragma once

#include "clock/Ephemeris.h"

#include <vector>

// The planets seen from the Earth, in the order of EphemerisBody without the Earth and the Moon.
constexpr EphemerisBody skyPlanets[] = {
    EphemerisBody::mercury, EphemerisBody::venus,  EphemerisBody::mars,   EphemerisBody::jupiter,
    EphemerisBody::saturn,  EphemerisBody::uranus, EphemerisBody::neptune};
constexpr int skyPlanetCount = 7;
const char* skyPlanetName(int index);

// The planet where the Earth sees it at jdTt (TT): geocentric, AU, ecliptic J2000, the planet
// taken where it was when the light left it.
Vec3d apparentPlanet(EphemerisBody body, double jdTt);
// The same with the Earth's heliocentric place at jdTt already known.
Vec3d apparentPlanetFrom(EphemerisBody body, double jdTt, const Vec3d& earth);
// The Sun seen from the Earth's centre, AU.
Vec3d apparentSun(double jdTt);

// Geocentric ecliptic longitude of a direction, degrees in [-180, 180).
double eclipticLongitude(const Vec3d& v);
// An angle difference brought into [-180, 180).
double wrapDegrees(double degrees);
// The angle between two directions, degrees.
double separationDegrees(const Vec3d& a, const Vec3d& b);

struct SkyGrid {
    double start = 0.0, step = 1.0;
    std::vector<Vec3d> sun;                     // apparentSun at each moment
    std::vector<Vec3d> planets[skyPlanetCount]; // apparentPlanet at each moment
    std::vector<Vec3d> saturnHelio;             // Saturn's heliocentric place, for its rings
    double time(size_t i) const { return start + step * static_cast<double>(i); }
    size_t size() const { return sun.size(); }
};

// The grid from `from` to at least `to` (TT), `step` days apart.
SkyGrid buildSkyGrid(double from, double to, double step);
