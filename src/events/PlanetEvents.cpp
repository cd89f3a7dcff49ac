// Conjunctions, oppositions and greatest elongations, in apparent places of date.
#include "events/PlanetEvents.h"

#include "events/Refine.h"

#include <cmath>

namespace {

constexpr double refineDays = 1e-5;
// A longitude difference changes by a few degrees a day; a jump larger than this is the wrap.
constexpr double wrapJump = 90.0;

// The planet's longitude from the Sun's, less `offset` (0 for conjunctions, 180 for oppositions).
double longitudeFromSun(const Vec3d& planet, const Vec3d& sun, double offset) {
    return wrapDegrees(eclipticLongitude(planet) - eclipticLongitude(sun) - offset);
}

Event planetEvent(EventKind kind, int p, double t, const char* subtype) {
    Event e;
    e.kind = kind;
    e.jdTt = t;
    e.bodies = skyPlanetName(p);
    e.subtype = subtype;
    return e;
}

void findAlignments(const SkyGrid& grid, int p, double offset, EventKind kind,
                    std::vector<Event>& found) {
    const EphemerisBody body = skyPlanets[p];
    const auto exact = [&](double t) {
        const SkyOfDate sky(t);
        return longitudeFromSun(sky.planet(body), sky.sun(), offset);
    };
    const auto onGrid = [&](size_t i) {
        return longitudeFromSun(grid.planetsOfDate[p][i], grid.sunOfDate[i], offset);
    };
    for (size_t i = 1; i < grid.size(); ++i) {
        const double fa = onGrid(i - 1), fb = onGrid(i);
        if ((fa < 0) == (fb < 0) || std::fabs(fb - fa) > wrapJump)
            continue;
        const double t = findCrossing(exact, grid.time(i - 1), grid.time(i), fa, fb, refineDays);
        const char* subtype = "";
        if (kind == EventKind::conjunction && p < 2)
            subtype = apparentPlanet(body, t).getLength() < 1.0 ? "inferior" : "superior";
        found.push_back(planetEvent(kind, p, t, subtype));
    }
}

void findElongations(const SkyGrid& grid, int p, std::vector<Event>& found) {
    const EphemerisBody body = skyPlanets[p];
    const auto fromSun = [&](size_t i) {
        return separationDegrees(grid.planetsOfDate[p][i], grid.sunOfDate[i]);
    };
    const auto negative = [&](double t) {
        const SkyOfDate sky(t);
        return -separationDegrees(sky.planet(body), sky.sun());
    };
    for (size_t i = 1; i + 1 < grid.size(); ++i) {
        const double here = fromSun(i);
        if (!(here > fromSun(i - 1) && here >= fromSun(i + 1)))
            continue;
        const double t = findMinimum(negative, grid.time(i - 1), grid.time(i + 1), refineDays);
        const SkyOfDate sky(t);
        const bool east = longitudeFromSun(sky.planet(body), sky.sun(), 0) > 0;
        found.push_back(planetEvent(EventKind::elongation, p, t, east ? "east" : "west"));
    }
}

} // namespace

void findPlanetSunEvents(const SkyGrid& grid, EventKindSet kinds, std::vector<Event>& found) {
    for (int p = 0; p < skyPlanetCount; ++p) {
        const bool inner = p < 2;
        if (kinds & kindBit(EventKind::conjunction))
            findAlignments(grid, p, 0.0, EventKind::conjunction, found);
        if (!inner && (kinds & kindBit(EventKind::opposition)))
            findAlignments(grid, p, 180.0, EventKind::opposition, found);
        if (inner && (kinds & kindBit(EventKind::elongation)))
            findElongations(grid, p, found);
    }
}
