// Conjunctions, oppositions, greatest elongations, close planet pairs and Saturn's ring-plane
// crossings of 2025-2026 against PyEphem's (tests/data/events/pyephem_events.py), and the
// finder's span, order and kinds.
#include "ReferenceTable.h"

#include "clock/Calendar.h"
#include "events/EventFinder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double from2025 = julianDate({2025, 1, 1}, 0, 0, 0);
const double to2027 = julianDate({2027, 1, 1}, 0, 0, 0);

std::vector<TableRow> pyephemEvents(double fromUt, double toUt) {
    char span[64];
    snprintf(span, sizeof span, " %.6f %.6f", fromUt, toUt);
    return commandOutputTable("/usr/bin/python3 '" ORBIVANE_TEST_DATA "/events/pyephem_events.py'" +
                              std::string(span));
}

const Event* nearest(const std::vector<Event>& events, const TableRow& row) {
    const Event* best = nullptr;
    for (const Event& e : events) {
        if (eventKindName(e.kind) != row[0] || e.bodies != row[2])
            continue;
        if (!best ||
            std::fabs(e.jdTt - std::stod(row[3])) < std::fabs(best->jdTt - std::stod(row[3])))
            best = &e;
    }
    return best;
}

TEST(PlanetEvents, TwoYearsAsPyEphemFindsThem) {
    const std::vector<TableRow> reference = pyephemEvents(from2025, to2027);
    ASSERT_GT(reference.size(), 60u) << "PyEphem (python3-ephem) did not answer";
    const std::vector<Event> found =
        findEvents(from2025, to2027,
                   computedEventKinds & ~kindBit(EventKind::solarEclipse) &
                       ~kindBit(EventKind::lunarEclipse) & ~kindBit(EventKind::transit));
    EXPECT_EQ(reference.size(), found.size());
    for (const TableRow& row : reference) {
        const Event* e = nearest(found, row);
        ASSERT_NE(nullptr, e) << row[0] << " " << row[2] << " " << row[3];
        const double seconds = std::fabs(e->jdTt - std::stod(row[3])) * 86400;
        // Saturn's pole differs between the two by arcseconds, and the slowly turning ring
        // plane makes that hours.
        EXPECT_LT(seconds, row[0] == "ring-plane-crossing" ? 3 * 3600 : 120)
            << row[0] << " " << row[2] << " " << row[3];
        if (row[1] != "-") {
            EXPECT_EQ(row[1], e->subtype) << row[0] << " " << row[2] << " " << row[3];
        }
        if (row[0] == "planet-conjunction") {
            EXPECT_NEAR(std::stod(row[4]), e->separation, 0.002) << row[2] << " " << row[3];
        }
    }
}

TEST(PlanetEvents, SpanKindsAndOrder) {
    const double march = julianDate({2025, 3, 1}, 0, 0, 0),
                 april = julianDate({2025, 4, 1}, 0, 0, 0);
    const std::vector<Event> all = findEvents(march, april, computedEventKinds);
    ASSERT_FALSE(all.empty());
    for (size_t i = 0; i < all.size(); ++i) {
        const double ut = universalOfTerrestrial(all[i].jdTt);
        EXPECT_GE(ut, march);
        EXPECT_LE(ut, april);
        if (i > 0) {
            EXPECT_LE(all[i - 1].jdTt, all[i].jdTt);
        }
    }
    const std::vector<Event> some = findEvents(
        march, april, kindBit(EventKind::conjunction) | kindBit(EventKind::lunarEclipse));
    size_t expected = 0;
    for (const Event& e : all)
        expected += e.kind == EventKind::conjunction || e.kind == EventKind::lunarEclipse;
    EXPECT_EQ(expected, some.size());
    for (const Event& e : some)
        EXPECT_TRUE(e.kind == EventKind::conjunction || e.kind == EventKind::lunarEclipse);
    EXPECT_TRUE(findEvents(april, march, computedEventKinds).empty());
    EXPECT_TRUE(findEvents(march, april, 0).empty());
}

// The grid is taken a year at a time: an event on a boundary is found once, none is lost.
TEST(PlanetEvents, YearBoundariesOfTheGridKeepEveryEventOnce) {
    const EventKindSet kinds = kindBit(EventKind::conjunction) | kindBit(EventKind::elongation);
    const std::vector<Event> whole = findEvents(from2025, to2027, kinds);
    std::vector<Event> halves = findEvents(from2025, from2025 + 400, kinds);
    const std::vector<Event> second = findEvents(from2025 + 400, to2027, kinds);
    halves.insert(halves.end(), second.begin(), second.end());
    ASSERT_EQ(whole.size(), halves.size());
    for (size_t i = 0; i < whole.size(); ++i)
        EXPECT_NEAR(whole[i].jdTt, halves[i].jdTt, 1e-4);
}

} // namespace
