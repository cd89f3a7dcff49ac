// The planets' masses and the sum of the pulls.
#include "clock/PlanetPull.h"

#include "clock/PlanetGrid.h"

#include <cmath>

namespace {

// The Sun's mass over each planet's (with its moons; the Earth's with the Moon): the IAU 2009
// System of Astronomical Constants (B. Luzum et al. 2011, Celestial Mechanics and Dynamical
// Astronomy 110:293), the values of JPL's DE421, as A. Fienga et al. tabulate them in A&A 2012,
// 543:A8 (INPOP10a, Table 2); the Earth and Moon's 328900.56 from the same system.
const double sunOverPlanet[pullingPlanetCount] = {6023600.0,   408523.719, 328900.56, 3098703.59,
                                                  1047.348644, 3497.9018,  22902.98,  19412.26};

Vec3d inverseCube(const Vec3d& d) {
    const double r2 = d.dotProduct(d);
    return d / (r2 * std::sqrt(r2));
}

} // namespace

Vec3d smallBodyAcceleration(double jdTt, const Vec3d& place) {
    Vec3d acceleration = inverseCube(place) * -sunGm;
    const PlanetPlaces planets = planetPlacesForPull(jdTt);
    for (int p = 0; p < pullingPlanetCount; ++p) {
        const Vec3d pull = inverseCube(planets[p] - place) - inverseCube(planets[p]);
        acceleration += pull * (sunGm / sunOverPlanet[p]);
    }
    return acceleration;
}
