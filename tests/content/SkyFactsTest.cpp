// The facts panel's numbers for bodies of the scene, from their true places as the orbits give
// them, against PyEphem's (tests/data/viewer/pyephem_facts.py): place in the Earth's sky,
// distances, elongation east or west, phase and the planets' magnitudes. PyEphem's places are
// astrometric (light time taken off), the panel's geometric: the limits allow the few minutes of
// motion between them.
#include "events/SkyFacts.h"
#include "clock/Ephemeris.h"
#include "content/ContentFixture.h"
#include "events/EventFinder.h"
#include "events/ReferenceTable.h"
#include "viewer/TruePlaces.h"

#include <gtest/gtest.h>

#include <cmath>

TEST_F(ContentTest, SkyFactsAgreeWithPyEphem) {
    const double jdUt = 2461391.5; // 2026-12-17 00:00 UT
    const std::vector<TableRow> rows = commandOutputTable("/usr/bin/python3 '" ORBIVANE_TEST_DATA
                                                          "/viewer/pyephem_facts.py' 2461391.5");
    ASSERT_EQ(5u, rows.size()) << "PyEphem (python3-ephem) did not answer";
    const double jdTt = terrestrialOfUniversal(jdUt);
    const Vec3d earth = trueHeliocentricAu(node("Earth"), jdTt);
    for (const TableRow& row : rows) {
        const SkyFacts f = skyFactsOf(trueHeliocentricAu(node(row[0].c_str()), jdTt), earth, 0.0);
        const double raDifference = std::remainder(f.raHours - std::stod(row[1]), 24.0);
        EXPECT_NEAR(0.0, raDifference * 15.0 * std::cos(f.decDegrees * M_PI / 180), 0.03) << row[0];
        EXPECT_NEAR(std::stod(row[2]), f.decDegrees, 0.03) << row[0];
        EXPECT_NEAR(1.0, f.earthDistanceAu / std::stod(row[3]), 2e-4) << row[0];
        EXPECT_NEAR(1.0, f.sunDistanceAu / std::stod(row[4]), 2e-4) << row[0];
        EXPECT_NEAR(std::fabs(std::stod(row[5])), f.elongationDegrees, 0.05) << row[0];
        EXPECT_EQ(std::stod(row[5]) > 0.0, f.east) << row[0];
        EXPECT_NEAR(std::stod(row[6]), f.phase, 0.005) << row[0];
        EphemerisBody planet;
        if (findEphemerisBody(row[0].c_str(), planet) && planet != EphemerisBody::moon) {
            EXPECT_NEAR(std::stod(row[7]), magnitudeFromEarth(planet, jdTt), 0.3) << row[0];
        }
    }
}
