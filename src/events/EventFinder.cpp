// The finders of each kind put together, the scanning grid taken a year at a time.
#include "events/EventFinder.h"

#include "clock/DeltaT.h"
#include "events/CometPerihelia.h"
#include "events/GalileanPhenomena.h"
#include "events/LunarEclipses.h"
#include "events/PlanetConjunctions.h"
#include "events/PlanetEvents.h"
#include "events/RingPlaneCrossings.h"
#include "events/SolarEclipses.h"
#include "events/Transits.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr EventKindSet gridKinds =
    kindBit(EventKind::opposition) | kindBit(EventKind::conjunction) |
    kindBit(EventKind::elongation) | kindBit(EventKind::planetConjunction) |
    kindBit(EventKind::ringPlaneCrossing);

// A year of daily places at a time keeps the grid's memory small over millennia.
constexpr double chunkDays = 366.0;
constexpr double gridStepDays = 1.0;

void append(std::vector<Event>& to, const std::vector<Event>& events) {
    to.insert(to.end(), events.begin(), events.end());
}

// Each chunk keeps only the events inside its own part of the span, so that an event found from
// both sides of a boundary is kept once; the grid reaches two steps beyond for the scans.
void findOnGrids(double fromTt, double toTt, EventKindSet kinds, std::vector<Event>& found) {
    for (double start = fromTt; start < toTt; start += chunkDays) {
        const double end = std::fmin(start + chunkDays, toTt);
        const SkyGrid grid =
            buildSkyGrid(start - 2 * gridStepDays, end + 2 * gridStepDays, gridStepDays);
        std::vector<Event> chunk;
        findPlanetSunEvents(grid, kinds, chunk);
        if (kinds & kindBit(EventKind::planetConjunction))
            findPlanetConjunctions(grid, chunk);
        if (kinds & kindBit(EventKind::ringPlaneCrossing))
            findRingPlaneCrossings(grid, chunk);
        const bool last = end >= toTt;
        for (const Event& e : chunk)
            if (e.jdTt >= start && (e.jdTt < end || (last && e.jdTt <= end)))
                found.push_back(e);
    }
}

} // namespace

std::vector<Event> findEvents(double fromUt, double toUt, EventKindSet kinds) {
    return findEvents(fromUt, toUt, kinds, EventSources());
}

std::vector<Event> findEvents(double fromUt, double toUt, EventKindSet kinds,
                              const EventSources& sources) {
    std::vector<Event> found;
    if (!(toUt >= fromUt))
        return found;
    const double fromTt = terrestrialOfUniversal(fromUt), toTt = terrestrialOfUniversal(toUt);
    if (kinds & kindBit(EventKind::solarEclipse))
        append(found, findSolarEclipses(fromTt, toTt));
    if (kinds & kindBit(EventKind::lunarEclipse))
        append(found, findLunarEclipses(fromTt, toTt));
    if (kinds & kindBit(EventKind::transit))
        append(found, findTransits(fromTt, toTt));
    if (kinds & gridKinds)
        findOnGrids(fromTt, toTt, kinds, found);
    if (kinds & galileanPhenomenonKinds)
        append(found, findGalileanPhenomena(sources.galileanMoons, fromTt, toTt, kinds));
    if (kinds & kindBit(EventKind::perihelion))
        append(found, findPerihelia(sources.comets, fromTt, toTt));
    std::stable_sort(found.begin(), found.end(),
                     [](const Event& a, const Event& b) { return a.jdTt < b.jdTt; });
    return found;
}
