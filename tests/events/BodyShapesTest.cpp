// The discs' apparent sizes from the equatorial radii, as PyEphem and the almanacs give them.
#include "clock/Ephemeris.h"
#include "events/PlanetSky.h"
#include "events/SkyFacts.h"
#include "support/PyEphem.h"

#include <gtest/gtest.h>

TEST(BodyShapes, DiscSizesAsPyEphem) {
    // Jupiter's oppositions of 2022-09 and 2026-01 and conjunction of 2025-06; Mars at its 2020
    // opposition; Saturn in 2017. From the mean radius Jupiter came out 44.2" for the almanac's
    // 45.1" (2026-01-10).
    const std::vector<double> dates = {2459856.5, 2461050.5, 2460845.5, 2459136.5, 2457917.5};
    const std::vector<ReferenceRow> rows = pyephemReference("discs", dates);
    ASSERT_EQ(3 * dates.size(), rows.size()) << "PyEphem (python3-ephem) did not answer";
    for (const ReferenceRow& row : rows) {
        EphemerisBody body;
        ASSERT_TRUE(findEphemerisBody(row[1].c_str(), body));
        const double jdTt = std::stod(row[0]);
        const Vec3d earth = ephemerisPosition(EphemerisBody::earth, jdTt);
        const SkyFacts facts =
            skyFactsOf(apparentPlanetFrom(body, jdTt, earth) + earth, earth, 0.0, row[1].c_str());
        EXPECT_NEAR(std::stod(row[3]), facts.diameterArcsec, 0.2) << row[1] << " " << row[0];
        EXPECT_GT(facts.polarArcsec, 0.9 * facts.diameterArcsec) << row[1];
        EXPECT_LT(facts.polarArcsec, facts.diameterArcsec) << row[1];
    }
    // A body the table does not hold keeps the size of the radius it is given.
    const SkyFacts io = skyFactsOf(Vec3d(5.2, 0, 0), Vec3d(1, 0, 0), 1821.6, "Io");
    EXPECT_NEAR(2 * 1821.6 / (4.2 * kmPerAu) * 206264.8, io.diameterArcsec, 0.01);
    EXPECT_EQ(0.0, io.polarArcsec);
}
