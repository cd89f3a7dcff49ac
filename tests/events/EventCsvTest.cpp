// The kinds' names as the command line reads them and the events' CSV lines.
#include "events/EventCsv.h"
#include "clock/Calendar.h"
#include "events/EventFinder.h"

#include <gtest/gtest.h>

namespace {

TEST(EventKinds, ReadsListsOfNamesAndNamesTheBadOne) {
    const struct {
        const char* text;
        bool ok;
        EventKindSet kinds;
        const char* bad;
    } cases[] = {
        {"solar-eclipse", true, kindBit(EventKind::solarEclipse), ""},
        {"transit,ring-plane-crossing", true,
         kindBit(EventKind::transit) | kindBit(EventKind::ringPlaneCrossing), ""},
        {"opposition,opposition", true, kindBit(EventKind::opposition), ""},
        {"moon-occultation,perihelion", true,
         kindBit(EventKind::moonOccultation) | kindBit(EventKind::perihelion), ""},
        {"eclipse", false, 0, "eclipse"},
        {"Transit", false, 0, "Transit"},
        {"transit,,opposition", false, 0, ""},
        {"transit,", false, 0, ""},
        {"", false, 0, ""},
        {"transit, opposition", false, 0, " opposition"},
    };
    for (const auto& c : cases) {
        EventKindSet kinds = 0;
        std::string bad = "unset";
        EXPECT_EQ(c.ok, parseEventKinds(c.text, kinds, bad)) << c.text;
        if (c.ok) {
            EXPECT_EQ(c.kinds, kinds) << c.text;
        } else {
            EXPECT_EQ(c.bad, bad) << c.text;
        }
    }
    for (int i = 0; i < eventKindCount; ++i) {
        EventKindSet kinds = 0;
        std::string bad;
        const EventKind kind = static_cast<EventKind>(i);
        EXPECT_TRUE(parseEventKinds(eventKindName(kind), kinds, bad));
        EXPECT_EQ(kindBit(kind), kinds);
    }
}

TEST(EventCsv, MomentsInIso8601WithAstronomicalYears) {
    EXPECT_EQ("2024-04-08T18:18:29Z", isoMoment(julianDate({2024, 4, 8}, 18, 18, 29)));
    EXPECT_EQ("-0584-05-28T14:30:00Z", isoMoment(julianDate({-584, 5, 28}, 14, 30, 0)));
    EXPECT_EQ("0000-01-01T00:00:00Z", isoMoment(julianDate({0, 1, 1}, 0, 0, 0)));
    // The day before the Gregorian calendar began is in the Julian one.
    EXPECT_EQ("1582-10-04T23:59:59Z", isoMoment(julianDate({1582, 10, 15}, 0, 0, 0) - 1.0 / 86400));
    const double tt = julianDate({2024, 4, 8}, 18, 18, 29);
    EXPECT_NEAR(tt, terrestrialOfUniversal(universalOfTerrestrial(tt)), 1e-9);
    EXPECT_NEAR(69.1 / 86400, tt - universalOfTerrestrial(tt), 0.5 / 86400);
}

TEST(EventCsv, EclipseRowsCarryMagnitudeAndGammaOthersLeaveThemEmpty) {
    const double tt = julianDate({2024, 4, 8}, 18, 18, 29);
    Event eclipse;
    eclipse.kind = EventKind::solarEclipse;
    eclipse.subtype = "total";
    eclipse.jdTt = tt;
    eclipse.bodies = "Sun+Moon";
    eclipse.hasMagnitude = true;
    eclipse.magnitude = 1.05655;
    eclipse.gamma = 0.34308;
    EXPECT_EQ("solar-eclipse,total," + isoMoment(universalOfTerrestrial(tt)) +
                  ",2024-04-08T18:18:29Z,Sun+Moon,1.0566,0.3431",
              eventCsvLine(eclipse));
    Event opposition;
    opposition.kind = EventKind::opposition;
    opposition.jdTt = tt;
    opposition.bodies = "Mars";
    EXPECT_EQ("opposition,," + isoMoment(universalOfTerrestrial(tt)) +
                  ",2024-04-08T18:18:29Z,Mars,,",
              eventCsvLine(opposition));
}

} // namespace
