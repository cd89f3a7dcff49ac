// The transits of Mercury and Venus of 1601-2200 against NASA's catalogues: every one found, none
// more, greatest transit within two minutes (in Terrestrial Time, each side through its own
// Delta T).
#include "ReferenceTable.h"

#include "clock/Calendar.h"
#include "events/EventFinder.h"
#include "events/Transits.h"
#include "support/CanonDeltaT.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The catalogue gives the date of greatest transit and contact times of the day before or after,
// in universal time through its own Delta T; the moment in Terrestrial Time.
double contact(const TableRow& row, int column, double greatest) {
    double moment = tableMoment(row[1], row[column]);
    if (moment - greatest > 0.5)
        moment -= 1;
    if (greatest - moment > 0.5)
        moment += 1;
    return canonTerrestrialOfUniversal(moment);
}

TEST(TransitCatalogue, EveryTransitOf1601To2200) {
    std::vector<TableRow> catalogue = readReferenceTable("transits_1601_2200.txt");
    ASSERT_EQ(91u, catalogue.size());
    // The table lists Mercury's transits, then Venus's; the finder, all in time order.
    std::stable_sort(catalogue.begin(), catalogue.end(), [](const TableRow& a, const TableRow& b) {
        return tableMoment(a[1], a[3]) < tableMoment(b[1], b[3]);
    });
    const std::vector<Event> found =
        findTransits(julianDate({1601, 1, 1}, 0, 0, 0), julianDate({2201, 1, 1}, 0, 0, 0));
    ASSERT_EQ(catalogue.size(), found.size());
    for (size_t i = 0; i < found.size(); ++i) {
        const TableRow& row = catalogue[i];
        const Event& e = found[i];
        EXPECT_EQ(row[0], e.bodies) << row[1];
        const double greatest = tableMoment(row[1], row[3]);
        // Minutes: half a minute of rounding, the rest the theories.
        EXPECT_NEAR(canonTerrestrialOfUniversal(greatest), e.jdTt, 120.0 / 86400) << row[1];
        // A grazing transit's contacts move fast with the radii taken for the planet.
        EXPECT_NEAR(contact(row, 2, greatest), e.startTt, 240.0 / 86400) << row[1];
        EXPECT_NEAR(contact(row, 4, greatest), e.endTt, 240.0 / 86400) << row[1];
        EXPECT_NEAR(std::stod(row[5]), e.separation * 3600, 3.0) << row[1];
    }
}

} // namespace
