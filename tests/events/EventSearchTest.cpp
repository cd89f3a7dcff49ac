// The Events window's search in slices and the plans that show an event: the slices find what
// one search of the whole span finds, the next events first; each kind's plan starts the clock
// before the event and lets it pass in tens of seconds.
#include "events/EventSearch.h"
#include "clock/Calendar.h"
#include "events/EventFinder.h"
#include "events/EventViewing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double april2024 = julianDate({2024, 4, 1}, 0, 0, 0);

EventFilter filterNamed(const std::string& start) {
    for (int i = 0; i < eventFilterCount(); ++i)
        if (std::string(eventFilters()[i].name).rfind(start, 0) == 0)
            return eventFilters()[i];
    ADD_FAILURE() << "no filter " << start;
    return eventFilters()[0];
}

TEST(EventSearch, SlicesFindWhatOneSearchFindsTheNextEventsFirst) {
    for (const char* name : {"Eclipses", "Planets", "Everything"}) {
        const EventFilter filter = filterNamed(name);
        EventSearch search;
        search.start(april2024, filter);
        ASSERT_TRUE(search.step());
        // The first slice lies after the moment: what comes next is listed first.
        for (const Event& e : search.events())
            EXPECT_GE(universalOfTerrestrial(e.jdTt), april2024) << name;
        int steps = 1;
        while (search.step())
            ++steps;
        EXPECT_TRUE(search.done());
        EXPECT_DOUBLE_EQ(1.0, search.progress());
        EXPECT_GT(steps, 2) << name;
        const std::vector<Event> whole = findEvents(search.fromUt(), search.toUt(), filter.kinds);
        ASSERT_EQ(whole.size(), search.events().size()) << name;
        for (size_t i = 0; i < whole.size(); ++i) {
            EXPECT_EQ(whole[i].kind, search.events()[i].kind) << name << " " << i;
            // The grid is laid from a slice's start: refined moments differ by a second or so.
            EXPECT_NEAR(whole[i].jdTt, search.events()[i].jdTt, 1e-4) << name << " " << i;
        }
    }
    const EventFilter eclipses = filterNamed("Eclipses");
    EventSearch search;
    search.start(april2024, eclipses);
    while (search.step()) {
    }
    // 2024-04-08, the first eclipse after the moment, and 2024-03-25 the last before it.
    const std::vector<Event>& found = search.events();
    auto next = std::find_if(found.begin(), found.end(), [](const Event& e) {
        return universalOfTerrestrial(e.jdTt) >= april2024;
    });
    ASSERT_NE(found.end(), next);
    EXPECT_EQ("total", next->subtype);
    EXPECT_NEAR(julianDate({2024, 4, 8}, 18, 17, 0), universalOfTerrestrial(next->jdTt), 0.01);
    ASSERT_NE(found.begin(), next);
    EXPECT_EQ("penumbral", (next - 1)->subtype);
}

TEST(EventSearch, SpanStaysInsideTheClocksRange) {
    EventSearch search;
    EXPECT_TRUE(search.done()); // never started: nothing to do
    EXPECT_FALSE(search.step());
    search.start(-1e9, filterNamed("Transits"));
    EXPECT_GE(search.fromUt(), 625307.5);
    EXPECT_LE(search.fromUt(), search.toUt());
    search.start(1e9, filterNamed("Transits"));
    EXPECT_LE(search.toUt(), 2817152.5);
    while (search.step()) {
    }
    EXPECT_TRUE(search.done());
}

Event eventOf(EventKind kind, const char* subtype, const char* bodies, double hours = 0) {
    Event e;
    e.kind = kind;
    e.subtype = subtype;
    e.bodies = bodies;
    e.jdTt = april2024;
    if (hours > 0) {
        e.startTt = e.jdTt - hours / 48.0;
        e.endTt = e.jdTt + hours / 48.0;
    }
    return e;
}

TEST(EventViewing, EachKindIsSeenFromWhereItShowsAndPassesInTensOfSeconds) {
    const struct {
        Event event;
        double lastsHours; // how long what is to be seen lasts, about; 0: a moment
        Viewpoint viewpoint;
        const char *body, *facing, *line;
        double fieldDegrees = 0; // through a telescope's field in the true layout; 0: as it is
    } cases[] = {
        {eventOf(EventKind::solarEclipse, "total", "Sun+Moon"), 3, Viewpoint::ride, "Moon", "Earth",
         "Total solar eclipse, magnitude 0.000", 5.7},
        {eventOf(EventKind::lunarEclipse, "partial", "Moon"), 5, Viewpoint::ride, "Earth", "Moon",
         "Partial lunar eclipse, umbral magnitude 0.000", 1.6},
        {eventOf(EventKind::transit, "", "Venus", 6.5), 6.5, Viewpoint::ride, "Earth", "Sun",
         "Transit of Venus across the Sun", 0.7},
        {eventOf(EventKind::moonShadowTransit, "start", "Io"), 2.2, Viewpoint::ride, "Earth",
         "Jupiter", "Io's shadow begins to cross Jupiter", 0.025},
        {eventOf(EventKind::moonOccultation, "end", "Callisto"), 0, Viewpoint::ride, "Earth",
         "Jupiter", "Callisto comes out from behind Jupiter", 0.025},
        {eventOf(EventKind::ringPlaneCrossing, "earth", "Saturn"), 30 * 24, Viewpoint::ride,
         "Earth", "Saturn", "Saturn's rings edge-on seen from the Earth", 0.05},
        {eventOf(EventKind::opposition, "", "Mars"), 20 * 24, Viewpoint::follow, "Mars", "Earth",
         "Mars at opposition"},
        {eventOf(EventKind::elongation, "east", "Mercury"), 20 * 24, Viewpoint::ride, "Earth",
         "Mercury", "Mercury at greatest elongation east"},
        {eventOf(EventKind::planetConjunction, "", "Venus+Jupiter"), 4 * 24, Viewpoint::ride,
         "Earth", "Venus", "Venus and Jupiter 0.00 degrees apart"},
        {eventOf(EventKind::ringPlaneCrossing, "sun", "Saturn"), 30 * 24, Viewpoint::follow,
         "Saturn", "Sun", "Saturn's rings edge-on seen from the Sun"},
        {eventOf(EventKind::perihelion, "", "Halley"), 40 * 24, Viewpoint::follow, "Halley", "",
         "Halley at perihelion"},
    };
    for (const auto& c : cases) {
        const WatchPlan plan = watchPlanOf(c.event);
        // The first thing to see comes after the camera's flight (up to 4 s) and soon after.
        const double first = c.event.startTt > 0 ? c.event.startTt : c.event.jdTt;
        const double leadSeconds = (first - plan.startTt) * 86400 / plan.rate;
        EXPECT_GE(leadSeconds, 6) << c.line;
        EXPECT_LE(leadSeconds, 30) << c.line;
        const double passesSeconds = c.lastsHours * 3600 / plan.rate;
        if (c.lastsHours > 0) {
            EXPECT_GE(passesSeconds, 10) << c.line;
            EXPECT_LE(passesSeconds, 70) << c.line;
        }
        EXPECT_EQ(c.viewpoint, plan.viewpoint) << c.line;
        EXPECT_EQ(c.body, plan.body) << c.line;
        EXPECT_EQ(c.facing, plan.facing) << c.line;
        EXPECT_EQ(c.fieldDegrees, plan.fieldDegrees) << c.line;
        EXPECT_EQ(c.line, describeEvent(c.event));
    }
}

} // namespace
