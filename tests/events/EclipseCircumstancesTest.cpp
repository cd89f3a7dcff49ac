// Where and how long: a central solar eclipse's greatest point, duration and path width against
// NASA's published circumstances, its central line from limb to limb, and a lunar eclipse's
// contacts against NASA's times.
#include "clock/Calendar.h"
#include "clock/DeltaT.h"
#include "events/CentralLine.h"
#include "events/LunarEclipses.h"
#include "events/SolarEclipses.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double kmBetween(const GroundSpot& a, double latitude, double longitude) {
    const double east = std::remainder(a.longitude - longitude, 360.0);
    return std::hypot((a.latitude - latitude) * 111.0,
                      east * 111.3 * std::cos(latitude * M_PI / 180.0));
}

// Greatest eclipse (TT), its point, central duration and path width: F. Espenak, NASA
// (eclipse.gsfc.nasa.gov, SE2017Aug21T, SE2024Apr08T, SE2023Oct14A).
struct CentralCase {
    CalendarDate date;
    int hour, minute;
    double second, latitude, longitude, seconds, widthKm;
};
const CentralCase centralCases[] = {
    {{2017, 8, 21}, 18, 26, 40.3, 36.966, -87.671, 160.2, 114.7},
    {{2024, 4, 8}, 18, 18, 29.0, 25.290, -104.138, 268.1, 197.5},
    {{2023, 10, 14}, 18, 0, 40.6, 11.370, -83.100, 317.0, 187.0},
};

TEST(CentralLine, GreatestEclipseFallsWhereNasaPutsItAndLastsAsLong) {
    for (const CentralCase& c : centralCases) {
        const CentralFacts f = centralFactsAt(julianDate(c.date, c.hour, c.minute, c.second));
        ASSERT_TRUE(f.onEarth) << c.date.year;
        EXPECT_LT(kmBetween(f.spot, c.latitude, c.longitude), 5.0)
            << c.date.year << ": " << f.spot.latitude << ", " << f.spot.longitude;
        EXPECT_NEAR(c.seconds, f.durationSeconds, 1.5) << c.date.year;
        EXPECT_NEAR(c.widthKm, f.pathWidthKm, 1.5) << c.date.year;
    }
}

// 2024's line begins in the Pacific south of the equator's neighbourhood, crosses Mexico, Texas
// and Maine, and ends in the Atlantic; every spot lies near the last one.
TEST(CentralLine, RunsFromLimbToLimbThroughThePath) {
    const std::vector<GroundSpot> line = centralLineOf(julianDate({2024, 4, 8}, 18, 18, 29), 61);
    ASSERT_EQ(61u, line.size());
    EXPECT_LT(line.front().longitude, -150.0);
    EXPECT_GT(line.back().longitude, -30.0);
    double nearDallas = 1e9;
    for (size_t i = 1; i < line.size(); ++i) {
        EXPECT_LT(kmBetween(line[i], line[i - 1].latitude, line[i - 1].longitude), 1500.0) << i;
        nearDallas = std::fmin(nearDallas, kmBetween(line[i], 32.78, -96.80));
    }
    // Dallas lies within the 200 km wide path, a few km off the line; the spots stand ~250 km
    // apart, more near the limbs where the shadow races.
    EXPECT_LT(nearDallas, 150.0);
    EXPECT_TRUE(centralLineOf(julianDate({2024, 1, 11}, 11, 57, 0), 10).empty());
}

// NASA's contacts of the total lunar eclipse of 2025-03-14 (UT): P1 03:57:28, U1 05:09:40,
// U2 06:26:06, U3 07:31:26, U4 08:47:52, P4 10:00:09 (F. Espenak, LE2025Mar14T).
TEST(LunarContacts, TotalEclipseOf2025MatchesNasasContacts) {
    Event e;
    ASSERT_TRUE(lunarEclipseNear(julianDate({2025, 3, 14}, 7, 0, 0), e));
    const LunarContacts c = lunarContactsOf(e);
    const double nasa[6] = {
        julianDate({2025, 3, 14}, 3, 57, 28), julianDate({2025, 3, 14}, 5, 9, 40),
        julianDate({2025, 3, 14}, 6, 26, 6),  julianDate({2025, 3, 14}, 7, 31, 26),
        julianDate({2025, 3, 14}, 8, 47, 52), julianDate({2025, 3, 14}, 10, 0, 9)};
    const double ours[6] = {c.penumbraStart, c.umbraStart, c.totalStart,
                            c.totalEnd,      c.umbraEnd,   c.penumbraEnd};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(0.0, (universalOfTerrestrial(ours[i]) - nasa[i]) * 86400.0, 10.0) << i;
}

TEST(LunarContacts, APartialEclipseHasNoTotality) {
    Event e;
    ASSERT_TRUE(lunarEclipseNear(julianDate({2023, 10, 28}, 20, 14, 0), e));
    const LunarContacts c = lunarContactsOf(e);
    EXPECT_GT(c.umbraStart, 0.0);
    EXPECT_LT(c.umbraStart, e.jdTt);
    EXPECT_EQ(0.0, c.totalStart);
    EXPECT_EQ(0.0, c.totalEnd);
}

} // namespace
