// Positions of the planets' moons from Debian's swetest with swe-sat-data (JPL's moon ephemerides
// for 1900-2047) and of the four great asteroids from swe-basic-data (JPL's, 1800-2400), the
// independent reference of the moon and asteroid tests; run at test time only.
#pragma once

#include "clock/Frames.h"

#include <vector>

struct MoonReference {
    double jdTt;
    Vec3d position; // from the planet's centre, ecliptic J2000, kilometres
};

// True when swetest and the moons' ephemeris files are installed.
bool swetestAvailable();

// Geometric positions of a moon (swetest's body number, e.g. 9501 for Io) from a centre (9599 for
// Jupiter's centre, 9 for the Pluto system's barycentre, sunCentre for the Sun's) at count moments
// evenly spread over [firstJd, lastJd] (TT). Moments at which swetest reports an error are left
// out.
constexpr int sunCentre = 0;

std::vector<MoonReference> swetestMoon(int body, int centre, double firstJd, double lastJd,
                                       int count);

// Heliocentric positions of Ceres, Pallas, Juno or Vesta (swetest's body letters F, G, H, I) at
// count moments evenly spread over [firstJd, lastJd] (TT), which must lie within 1800-2400.
std::vector<MoonReference> swetestAsteroid(char letter, double firstJd, double lastJd, int count);
