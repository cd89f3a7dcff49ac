// Saturn's pole and the sign changes of the rings' opening angle.
#include "events/RingPlaneCrossings.h"

#include "events/Refine.h"

#include <cmath>

namespace {

// Saturn's north pole (IAU Working Group on Cartographic Coordinates and Rotational Elements),
// right ascension and declination at J2000 and their rates a century.
Vec3d saturnPole(double jdTt) {
    const double t = (jdTt - 2451545.0) / 36525.0;
    return equatorialToEcliptic(equatorialDirection(40.589 - 0.036 * t, 83.537 - 0.004 * t));
}

// Latitude above the ring plane of a place seen from Saturn, degrees.
double opening(const Vec3d& fromSaturn, double jdTt) {
    return std::asin(fromSaturn.dotProduct(saturnPole(jdTt)) / fromSaturn.getLength()) / degToRad;
}

} // namespace

double saturnRingOpening(double jdTt, bool fromSun) {
    if (fromSun)
        return opening(-ephemerisPosition(EphemerisBody::saturn, jdTt), jdTt);
    return opening(-apparentPlanet(EphemerisBody::saturn, jdTt), jdTt);
}

void findRingPlaneCrossings(const SkyGrid& grid, std::vector<Event>& found) {
    for (const bool fromSun : {false, true}) {
        const auto onGrid = [&](size_t i) {
            return fromSun ? opening(-grid.saturnHelio[i], grid.time(i))
                           : opening(-grid.planets[4][i], grid.time(i));
        };
        const auto exact = [&](double t) { return saturnRingOpening(t, fromSun); };
        for (size_t i = 1; i < grid.size(); ++i) {
            const double fa = onGrid(i - 1), fb = onGrid(i);
            if ((fa < 0) == (fb < 0))
                continue;
            Event e;
            e.kind = EventKind::ringPlaneCrossing;
            e.jdTt = findCrossing(exact, grid.time(i - 1), grid.time(i), fa, fb, 1e-5);
            e.subtype = fromSun ? "sun" : "earth";
            e.bodies = "Saturn";
            found.push_back(e);
        }
    }
}
