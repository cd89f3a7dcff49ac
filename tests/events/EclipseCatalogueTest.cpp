// The solar and lunar eclipses against NASA's catalogues: the canon's 2001-2100 solar list, its
// counts of lunar eclipses, an earlier lunar list whose larger shadow explains the differences,
// eclipses from -1858 to 2291 and the counts of seven other centuries.
#include "ReferenceTable.h"

#include "clock/Calendar.h"
#include "clock/DeltaT.h"
#include "events/LunarEclipses.h"
#include "events/SolarEclipses.h"
#include "support/CanonDeltaT.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

const double century21Start = julianDate({2001, 1, 1}, 0, 0, 0);
const double century21End = julianDate({2101, 1, 1}, 0, 0, 0);

std::string typeLetter(const std::string& subtype) {
    static const std::map<std::string, std::string> letters = {
        {"total", "T"}, {"annular", "A"}, {"hybrid", "H"}, {"partial", "P"}, {"penumbral", "N"}};
    const auto found = letters.find(subtype);
    return found == letters.end() ? "?" : found->second;
}

TEST(EclipseCatalogue, SolarEclipsesOf2001To2100AreTheCanonsOwn) {
    const std::vector<TableRow> canon = readReferenceTable("solar_2001_2100.txt");
    ASSERT_EQ(224u, canon.size());
    const std::vector<Event> found = findSolarEclipses(century21Start, century21End);
    ASSERT_EQ(canon.size(), found.size());
    std::map<std::string, int> kinds;
    for (size_t i = 0; i < canon.size(); ++i) {
        const TableRow& row = canon[i];
        const Event& e = found[i];
        const std::string what = row[0] + " " + row[1];
        EXPECT_EQ(row[2], typeLetter(e.subtype)) << what;
        EXPECT_NEAR(tableMoment(row[0], row[1]), e.jdTt, 60.0 / 86400) << what;
        EXPECT_NEAR(std::stod(row[3]), e.gamma, 0.002) << what;
        EXPECT_NEAR(std::stod(row[4]), e.magnitude, 0.005) << what;
        ++kinds[typeLetter(e.subtype)];
    }
    EXPECT_EQ(77, kinds["P"]);
    EXPECT_EQ(72, kinds["A"]);
    EXPECT_EQ(68, kinds["T"]);
    EXPECT_EQ(7, kinds["H"]);
}

// The canon enlarges the Earth's shadow by Danjon's rule; its statistics for 2001-2100 count
// 228 lunar eclipses: 86 penumbral, 57 partial, 85 total.
TEST(EclipseCatalogue, LunarEclipsesOf2001To2100CountAsTheCanonsAndMatchAnEarlierList) {
    const std::vector<Event> found = findLunarEclipses(century21Start, century21End);
    std::map<std::string, int> kinds;
    std::map<std::string, const Event*> byDate;
    for (const Event& e : found) {
        ++kinds[typeLetter(e.subtype)];
        const CalendarDate d = calendarTimeOf(e.jdTt - canonDeltaTSeconds(e.jdTt) / 86400).date;
        char date[16];
        snprintf(date, sizeof date, "%04d-%02d-%02d", d.year, d.month, d.day);
        byDate[date] = &e;
    }
    EXPECT_EQ(228u, found.size());
    EXPECT_EQ(86, kinds["N"]);
    EXPECT_EQ(57, kinds["P"]);
    EXPECT_EQ(85, kinds["T"]);
    // The earlier list enlarges both shadows by 1/50, which makes penumbral magnitudes about
    // 0.026 and umbral ones about 0.005 larger: only eclipses that close to a limit may differ.
    const std::vector<TableRow> earlier = readReferenceTable("lunar_2001_2100.txt");
    ASSERT_EQ(230u, earlier.size());
    int differing = 0;
    for (const TableRow& row : earlier) {
        const double penumbral = std::stod(row[4]), umbral = std::stod(row[5]);
        const bool nearLimit = penumbral < 0.03 || std::fabs(umbral) < 0.006;
        const auto match = byDate.find(row[0]);
        if (match == byDate.end() || typeLetter(match->second->subtype) != row[2]) {
            EXPECT_TRUE(nearLimit) << row[0];
            ++differing;
            continue;
        }
        const Event& e = *match->second;
        // The list gives the minute; its Delta T for this century was extrapolated differently.
        EXPECT_NEAR(canonTerrestrialOfUniversal(tableMoment(row[0], row[1]) + 30.0 / 86400), e.jdTt,
                    90.0 / 86400)
            << row[0];
        EXPECT_NEAR(std::stod(row[3]), e.gamma, 0.003) << row[0];
        EXPECT_NEAR(umbral, e.magnitude, 0.012) << row[0];
        EXPECT_NEAR(penumbral, e.penumbralMagnitude, 0.035) << row[0];
    }
    EXPECT_EQ(3, differing);
}

// Far from the present the Moon's tidal acceleration matters: these check it against the canon
// in Terrestrial Time, which does not depend on Delta T. The canon's Moon has a tidal acceleration
// of -25.858"/cy^2, ours the -25.82"/cy^2 that our Delta T was fitted with: ours runs ahead by
// 0.019 T^2 arcseconds, and meets the Sun earlier by that over the Moon's speed from the Sun.
double canonMoonLagDays(double jdTt) {
    const double t = (jdTt - 2451545.0) / 36525.0;
    const double arcsec = 0.5 * (25.858 - 25.82) * t * t;
    const double moonFromSunArcsecPerDay = (13.176396 - 0.985647) * 3600.0;
    return arcsec / moonFromSunArcsecPerDay;
}

TEST(EclipseCatalogue, SolarEclipsesFarFromThePresentAsInTheCanon) {
    const std::vector<TableRow> canon = readReferenceTable("solar_far.txt");
    ASSERT_EQ(9u, canon.size());
    for (const TableRow& row : canon) {
        const double tt = tableMoment(row[0], row[1]);
        Event e;
        ASSERT_TRUE(solarEclipseNear(tt + 0.03, e)) << row[0];
        EXPECT_NEAR(tt - canonMoonLagDays(tt), e.jdTt, 60.0 / 86400) << row[0];
        EXPECT_EQ(row[2], typeLetter(e.subtype)) << row[0];
        EXPECT_NEAR(std::stod(row[3]), e.gamma, 0.002) << row[0];
        EXPECT_NEAR(std::stod(row[4]), e.magnitude, 0.002) << row[0];
        // The canon adds -0.000012932 (y - 1955)^2 s to its polynomials for its tidal acceleration.
        const double years = std::stoi(row[0].substr(0, row[0].find('-', 1))) - 1955.0;
        EXPECT_NEAR(std::stod(row[5]), canonDeltaTSeconds(tt) - 0.000012932 * years * years, 1.0)
            << row[0];
    }
}

TEST(EclipseCatalogue, EclipsesOfOtherCenturiesCountAsInTheCanon) {
    const std::vector<TableRow> centuries = readReferenceTable("century_counts.txt");
    ASSERT_EQ(7u, centuries.size());
    for (const TableRow& row : centuries) {
        const int first = std::stoi(row[0]);
        const double from = julianDate({first, 1, 1}, 0, 0, 0);
        const double to = julianDate({first + 100, 1, 1}, 0, 0, 0);
        const bool solar = row[1] == "solar";
        const std::vector<Event> found =
            solar ? findSolarEclipses(from, to) : findLunarEclipses(from, to);
        const int all = static_cast<int>(found.size());
        std::map<std::string, int> kinds;
        for (const Event& e : found)
            ++kinds[typeLetter(e.subtype)];
        const std::vector<std::string> letters = solar
                                                     ? std::vector<std::string>{"P", "A", "T", "H"}
                                                     : std::vector<std::string>{"N", "P", "T"};
        EXPECT_EQ(std::stoi(row[2]), all) << row[0];
        for (size_t k = 0; k < letters.size(); ++k) {
            if (row[3 + k] != "-") {
                EXPECT_EQ(std::stoi(row[3 + k]), kinds[letters[k]]) << row[0] << " " << letters[k];
            }
        }
    }
}

TEST(EclipseCatalogue, NoEclipseAwayFromTheNodes) {
    // 2024-01-11 is a new moon far from a node, 2024-06-22 a full moon far from one.
    Event e;
    EXPECT_FALSE(solarEclipseNear(julianDate({2024, 1, 11}, 11, 57, 0), e));
    EXPECT_FALSE(lunarEclipseNear(julianDate({2024, 6, 22}, 1, 8, 0), e));
}

} // namespace
