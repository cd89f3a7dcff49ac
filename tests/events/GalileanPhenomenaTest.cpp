// The Galilean moons' phenomena against a published month: every row found within a minute, none
// more; and the edges of the finder's span and of its input.
#include "ReferenceTable.h"

#include "clock/Calendar.h"
#include "clock/GalileanTheory.h"
#include "clock/L12Theory.h"
#include "events/EventCsv.h"
#include "events/EventFinder.h"
#include "events/GalileanPhenomena.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// The four moons as the scene has them: L1.2 (Callisto E5) from the shipped files, and the mean
// elements' distance and motion (data/moon_orbits.csv), which place the moons only beyond the
// theories' years.
std::string shippedFile(const char* name) {
    std::ifstream in(std::string(ORBIVANE_TEST_DATA "/../../data/") + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<GalileanMoonOrbit> shippedMoons() {
    TheoryFileError error;
    std::shared_ptr<const MoonTheory> l12 = L12Theory::read(shippedFile("galilean_l12.csv"), error);
    EXPECT_TRUE(l12) << error.message;
    std::shared_ptr<const MoonTheory> e5 =
        GalileanTheory::read(shippedFile("galilean_e5.csv"), error);
    EXPECT_TRUE(e5) << error.message;
    const struct {
        const char* name;
        double a, n;
    } moons[] = {{"Io", 421800, 203.4889583},
                 {"Europa", 671100, 101.3747242},
                 {"Ganymede", 1070400, 50.3176072},
                 {"Callisto", 1882700, 21.5710728}};
    std::vector<GalileanMoonOrbit> orbits;
    for (int i = 0; i < 4; ++i) {
        GalileanMoonOrbit orbit{moons[i].name, i == 3 ? e5 : l12, i, KeplerElements()};
        orbit.mean.a = moons[i].a;
        orbit.mean.n = moons[i].n;
        orbits.push_back(orbit);
    }
    return orbits;
}

// The table's words as the finder's kind, subtype and moon.
const std::map<std::string, std::string> tableKinds = {{"Ec", "moon-eclipse"},
                                                       {"Oc", "moon-occultation"},
                                                       {"Tr", "moon-transit"},
                                                       {"Sh", "moon-shadow-transit"}};
const std::map<std::string, std::string> tableEnds = {
    {"D", "start"}, {"I", "start"}, {"R", "end"}, {"E", "end"}};
const std::map<std::string, std::string> tableMoons = {
    {"I", "Io"}, {"II", "Europa"}, {"III", "Ganymede"}, {"IV", "Callisto"}};

TEST(GalileanPhenomena, MatchTheSkyAndTelescopeTableOfJanuary2016) {
    const std::vector<TableRow> table = readReferenceTable("jupiter_moons_2016_01.txt");
    ASSERT_EQ(60u, table.size());
    EventSources sources;
    sources.galileanMoons = shippedMoons();
    const std::vector<Event> found =
        findEvents(julianDate({2016, 1, 1}, 0, 0, 0), julianDate({2016, 1, 10}, 0, 0, 0),
                   galileanPhenomenonKinds, sources);
    std::vector<bool> matched(found.size(), false);
    double totalMinutes = 0.0;
    for (const TableRow& row : table) {
        const double published = tableMoment(row[0], row[1]);
        int best = -1;
        double bestMinutes = 1e9;
        for (size_t i = 0; i < found.size(); ++i) {
            const Event& e = found[i];
            if (eventKindName(e.kind) != tableKinds.at(row[3]) ||
                e.subtype != tableEnds.at(row[4]) || e.bodies != tableMoons.at(row[2]))
                continue;
            const double minutes = std::fabs(universalOfTerrestrial(e.jdTt) - published) * 1440.0;
            if (minutes < bestMinutes)
                best = static_cast<int>(i), bestMinutes = minutes;
        }
        // A minute from the table's figure, which is rounded to the minute. (With E5 for all four
        // moons Ganymede's transit end of January 5 was 1.05 minutes early; with L1.2 for
        // Callisto its eclipse and occultation starts of January 2 were 1.4 and 1.5 late.)
        EXPECT_LE(bestMinutes, 1.0)
            << row[0] << " " << row[1] << " " << row[2] << "." << row[3] << "." << row[4];
        totalMinutes += bestMinutes;
        if (best >= 0)
            matched[best] = true;
    }
    // No bias: a fault of a few hundred kilometres in the geometry would show here first.
    EXPECT_LT(totalMinutes / static_cast<double>(table.size()), 0.35);
    for (size_t i = 0; i < found.size(); ++i)
        EXPECT_TRUE(matched[i]) << "not in the table: " << eventCsvLine(found[i]);
}

} // namespace
