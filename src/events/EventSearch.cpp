// The window's filters and the search in slices.
#include "events/EventSearch.h"

#include "clock/SimClock.h"
#include "events/EventFinder.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr EventKindSet bit(EventKind kind) {
    return kindBit(kind);
}

constexpr EventKindSet moonKinds = bit(EventKind::moonTransit) | bit(EventKind::moonShadowTransit) |
                                   bit(EventKind::moonEclipse) | bit(EventKind::moonOccultation);
constexpr EventKindSet planetKinds = bit(EventKind::opposition) | bit(EventKind::conjunction) |
                                     bit(EventKind::elongation) | bit(EventKind::planetConjunction);
constexpr double year = 365.25;

// Spans long enough to hold a good number of each kind (ten years of eclipses, a century of
// transits, two weeks of the Galilean moons' dozens of phenomena), slices of about one
// frame's work each.
const EventFilter filters[] = {
    {"Eclipses of the Sun and the Moon",
     bit(EventKind::solarEclipse) | bit(EventKind::lunarEclipse), 2 * year, 10 * year, year},
    {"Transits of Mercury and Venus", bit(EventKind::transit), 20 * year, 100 * year, 10 * year},
    {"Planets: oppositions, conjunctions, elongations", planetKinds, 0.5 * year, 2 * year, 30},
    {"Jupiter's moons: transits, shadows, eclipses", moonKinds, 2, 14, 1},
    {"Saturn's rings edge-on", bit(EventKind::ringPlaneCrossing), 15 * year, 30 * year, year},
    {"Comets at perihelion", bit(EventKind::perihelion), 20 * year, 80 * year, 10 * year},
    {"Everything but Jupiter's moons", allEventKinds & ~moonKinds, 0.5 * year, 2 * year, 30},
};

bool before(const Event& a, const Event& b) {
    return a.jdTt < b.jdTt;
}

} // namespace

const EventFilter* eventFilters() {
    return filters;
}

int eventFilterCount() {
    return static_cast<int>(sizeof filters / sizeof filters[0]);
}

void EventSearch::start(double aroundUt, const EventFilter& filter, const EventSources& sources) {
    kinds_ = filter.kinds;
    sources_ = sources;
    sliceDays_ = filter.sliceDays > 0.0 ? filter.sliceDays : 1.0;
    aroundUt_ = std::clamp(aroundUt, SimClock::firstJd, SimClock::lastJd);
    fromUt_ = std::max(SimClock::firstJd, aroundUt_ - filter.daysBefore);
    toUt_ = std::min(SimClock::lastJd, aroundUt_ + filter.daysAfter);
    nextAfter_ = nextBefore_ = aroundUt_;
    events_.clear();
}

bool EventSearch::step() {
    if (done())
        return false;
    if (nextAfter_ < toUt_) {
        const double end = std::min(toUt_, nextAfter_ + sliceDays_);
        add(findEvents(nextAfter_, end, kinds_, sources_));
        nextAfter_ = end;
    } else {
        const double begin = std::max(fromUt_, nextBefore_ - sliceDays_);
        add(findEvents(begin, nextBefore_, kinds_, sources_));
        nextBefore_ = begin;
    }
    return true;
}

double EventSearch::progress() const {
    const double span = toUt_ - fromUt_;
    return span > 0.0 ? ((nextAfter_ - aroundUt_) + (aroundUt_ - nextBefore_)) / span : 1.0;
}

// An event on the border of two slices may come from both.
void EventSearch::add(const std::vector<Event>& found) {
    events_.insert(events_.end(), found.begin(), found.end());
    std::stable_sort(events_.begin(), events_.end(), before);
    events_.erase(std::unique(events_.begin(), events_.end(), sameEvent), events_.end());
}
