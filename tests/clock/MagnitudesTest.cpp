// Saturn's magnitude with its rings against PyEphem's, and the Moon's by its phase.
#include "clock/Magnitudes.h"
#include "clock/Ephemeris.h"
#include "support/PyEphem.h"

#include <gtest/gtest.h>

#include <string>

TEST(Magnitudes, SaturnWithItsRingsAsPyEphem) {
    // Oppositions with the rings wide open (2002-12, 2017-06) and edge-on (2009-09, 2025-03),
    // conjunctions, and dates from 1900 to 2100. Without the rings 2017's opposition was 0.9.
    const std::vector<double> dates = {2415020.5, 2452623.5, 2455078.5, 2457917.5, 2451545.0,
                                       2460758.5, 2461300.5, 2462000.5, 2463500.5, 2488069.5};
    const std::vector<ReferenceRow> rows = pyephemReference("discs", dates);
    ASSERT_EQ(3 * dates.size(), rows.size()) << "PyEphem (python3-ephem) did not answer";
    for (const ReferenceRow& row : rows) {
        if (row[1] != "Saturn")
            continue;
        const double jdTt = std::stod(row[0]);
        EXPECT_NEAR(std::stod(row[2]), magnitudeFromEarth(EphemerisBody::saturn, jdTt), 0.1)
            << row[0];
    }
}

TEST(Magnitudes, MoonByItsPhase) {
    // Full Moon 2024-01-25 17:54 UT, first quarter 2024-01-18 03:53 UT, a thin crescent
    // 2024-01-13 (TT about a minute later): -12.7 full at about its mean distance, about -10 at
    // quarter, fainter still as a crescent.
    const double full = moonMagnitude(2460335.247), quarter = moonMagnitude(2460327.663),
                 crescent = moonMagnitude(2460323.0);
    EXPECT_NEAR(-12.7, full, 0.25);
    EXPECT_NEAR(-10.0, quarter, 0.3);
    EXPECT_GT(crescent, quarter + 1.0);
    EXPECT_DOUBLE_EQ(full, magnitudeFromEarth(EphemerisBody::moon, 2460335.247));
}
