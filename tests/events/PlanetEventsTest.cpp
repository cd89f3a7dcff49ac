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

// The almanac's definitions from -2000 to 3000: oppositions of Mars, Jupiter and Saturn,
// conjunctions and greatest elongations of Mercury and Venus in apparent places of date (light
// time, aberration, precession, nutation), against PyEphem's in Terrestrial Time, each side through
// its own Delta T. Far from J2000 the ecliptic of date leans up to 0.7 degrees from J2000's and
// aberration shifts an opposition by a quarter of an hour, so either left out shows.
TEST(PlanetEvents, AlmanacDefinitionsFrom2000BCTo3000AsPyEphem) {
    const int years[] = {-2000, -1500, -1000, -500, 0, 500, 1000, 1500, 2020, 2500, 2998};
    const EventKindSet kinds = kindBit(EventKind::opposition) | kindBit(EventKind::conjunction) |
                               kindBit(EventKind::elongation);
    int compared = 0;
    for (int year : years) {
        const double from = julianDate({year, 1, 1}, 0, 0, 0), to = from + 400;
        // Our span reaches two days beyond PyEphem's, whose Delta T may differ from ours.
        const std::vector<Event> found = findEvents(from - 2, to + 2, kinds);
        for (const TableRow& row : pyephemEvents(from, to)) {
            const bool planetSun =
                row[0] == "opposition" || row[0] == "conjunction" || row[0] == "elongation";
            const bool major = row[2] == "Mercury" || row[2] == "Venus" || row[2] == "Mars" ||
                               row[2] == "Jupiter" || row[2] == "Saturn";
            if (!planetSun || !major)
                continue;
            const Event* e = nearest(found, row);
            ASSERT_NE(nullptr, e) << year << " " << row[0] << " " << row[2];
            // Before -1000 the two implementations of VSOP87 part by about an arcsecond, which
            // near a superior conjunction, where the planet gains on the Sun a quarter of a
            // degree a day, is nearly two minutes; leaving out aberration or the ecliptic of
            // date is a quarter of an hour there.
            EXPECT_LT(std::fabs(e->jdTt - std::stod(row[3])) * 86400, year < -1000 ? 120.0 : 60.0)
                << row[0] << " " << row[2] << " " << row[3];
            ++compared;
        }
    }
    EXPECT_GT(compared, 100) << "PyEphem (python3-ephem) did not answer";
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
