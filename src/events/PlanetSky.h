// The planets and the Sun as seen from the Earth's centre: directions corrected for the light's
// travel time (astrometric, ecliptic J2000), and the apparent places of date the almanacs define
// conjunctions, oppositions and elongations by; evaluated one at a time for refining, or on a grid
// of moments for scanning a span, where each body's theory is evaluated once a step.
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

// The Earth's heliocentric velocity at jdTt (TT), AU per day.
Vec3d earthVelocity(double jdTt);
// A geocentric place (ecliptic J2000, light time taken off) as an apparent place of date: displaced
// by the annual aberration of an observer moving at `velocity` (AU per day) and turned into the
// ecliptic and true equinox of jdTt (precession, nutation in longitude).
Vec3d placeOfDate(const Vec3d& geocentric, const Vec3d& velocity, double jdTt);

// The apparent places of date of the Sun and the planets at one moment (TT), AU from the Earth's
// centre, the Earth's place and velocity evaluated once.
class SkyOfDate {
  public:
    explicit SkyOfDate(double jdTt);
    Vec3d sun() const;
    Vec3d planet(EphemerisBody body) const;

  private:
    double t_;
    Vec3d earth_, velocity_;
};

// Geocentric ecliptic longitude of a direction, degrees in [-180, 180).
double eclipticLongitude(const Vec3d& v);
// An angle difference brought into [-180, 180).
double wrapDegrees(double degrees);
// The angle between two directions, degrees.
double separationDegrees(const Vec3d& a, const Vec3d& b);

struct SkyGrid {
    double start = 0.0, step = 1.0;
    std::vector<Vec3d> sun;                           // apparentSun at each moment
    std::vector<Vec3d> planets[skyPlanetCount];       // apparentPlanet at each moment
    std::vector<Vec3d> sunOfDate;                     // SkyOfDate's at each moment
    std::vector<Vec3d> planetsOfDate[skyPlanetCount]; // the same
    std::vector<Vec3d> saturnHelio;                   // Saturn's heliocentric place, for its rings
    double time(size_t i) const { return start + step * static_cast<double>(i); }
    size_t size() const { return sun.size(); }
};

// The grid from `from` to at least `to` (TT), `step` days apart.
SkyGrid buildSkyGrid(double from, double to, double step);
