// Planet pairs passing each other in apparent longitude of date.
#include "events/PlanetConjunctions.h"

#include "events/Refine.h"

#include <cmath>

namespace {

void findPair(const SkyGrid& grid, int a, int b, std::vector<Event>& found) {
    const auto onGrid = [&](size_t i) {
        return wrapDegrees(eclipticLongitude(grid.planetsOfDate[a][i]) -
                           eclipticLongitude(grid.planetsOfDate[b][i]));
    };
    const auto exact = [&](double t) {
        const SkyOfDate sky(t);
        return wrapDegrees(eclipticLongitude(sky.planet(skyPlanets[a])) -
                           eclipticLongitude(sky.planet(skyPlanets[b])));
    };
    for (size_t i = 1; i < grid.size(); ++i) {
        const double fa = onGrid(i - 1), fb = onGrid(i);
        if ((fa < 0) == (fb < 0) || std::fabs(fb - fa) > 90.0)
            continue;
        // Latitudes differ by at most a few degrees a day: pairs far apart on the grid's moments
        // need no refining.
        if (separationDegrees(grid.planets[a][i], grid.planets[b][i]) > 8.0)
            continue;
        const double t = findCrossing(exact, grid.time(i - 1), grid.time(i), fa, fb, 1e-5);
        const SkyOfDate sky(t);
        const double apart =
            separationDegrees(sky.planet(skyPlanets[a]), sky.planet(skyPlanets[b]));
        if (apart >= closeConjunctionDegrees)
            continue;
        Event e;
        e.kind = EventKind::planetConjunction;
        e.jdTt = t;
        e.bodies = std::string(skyPlanetName(a)) + "+" + skyPlanetName(b);
        e.separation = apart;
        found.push_back(e);
    }
}

} // namespace

void findPlanetConjunctions(const SkyGrid& grid, std::vector<Event>& found) {
    for (int a = 0; a < skyPlanetCount; ++a)
        for (int b = a + 1; b < skyPlanetCount; ++b)
            findPair(grid, a, b, found);
}
