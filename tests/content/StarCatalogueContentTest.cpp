// The packed star catalogue of the run-time folder: the whole sky to magnitude 6.5, the western
// constellations, and bright stars at PyEphem's J2000 places once turned into the scene's axes.
#include "objects/StarCatalogue.h"
#include "support/PyEphem.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

const StarCatalogue& shippedCatalogue() {
    static const StarCatalogue catalogue = [] {
        const std::string bytes = readTextFile(ORBIVANE_BINARY_DIR "/runtime/sky/stars.dat");
        StarCatalogue read;
        const std::string log = TestEngine::captureLog([&] {
            read = readStarCatalogue(reinterpret_cast<const unsigned char*>(bytes.data()),
                                     bytes.size(), "sky/stars.dat");
        });
        EXPECT_EQ(std::string::npos, log.find("ERROR")) << log;
        return read;
    }();
    return catalogue;
}

} // namespace

TEST(ShippedStarCatalogue, WholeSkyToMagnitudeSixAndAHalf) {
    const StarCatalogue& catalogue = shippedCatalogue();
    int toLimit = 0, north = 0;
    float last = -10.0f;
    bool brightestFirst = true;
    for (const CatalogueStar& star : catalogue.stars) {
        toLimit += star.magnitude <= 6.5f;
        north += star.direction.Y > 0.0;
        brightestFirst = brightestFirst && star.magnitude >= last;
        last = star.magnitude;
        EXPECT_NEAR(1.0, star.direction.getLength(), 1e-9);
    }
    EXPECT_GT(toLimit, 9000);
    EXPECT_TRUE(brightestFirst);
    // Both halves of the sky are there, not one zone file's.
    EXPECT_NEAR(0.5, static_cast<double>(north) / catalogue.stars.size(), 0.05);
    EXPECT_EQ(88u, catalogue.constellations.size());
    size_t lines = 0;
    for (const ConstellationFigure& figure : catalogue.constellations)
        lines += figure.lines.size();
    EXPECT_GT(lines, 650u);
}

// PyEphem's own catalogue is independent of stellarium-data's; both come from Hipparcos, so the
// places agree to within an arcsecond and the magnitudes to a few tenths.
TEST(ShippedStarCatalogue, BrightStarsAtPyEphemPlaces) {
    const std::vector<ReferenceRow> rows = pyephemReference("stars", {});
    ASSERT_GE(rows.size(), 10u) << "PyEphem (python3-ephem) did not answer";
    for (const ReferenceRow& row : rows) {
        const CatalogueStar* star = shippedCatalogue().starNamed(row[0]);
        ASSERT_NE(nullptr, star) << row[0];
        const double lon = std::stod(row[1]) * M_PI / 180.0, lat = std::stod(row[2]) * M_PI / 180.0;
        // Scene axes: +X the vernal equinox, +Y the ecliptic's north pole, +Z longitude 90.
        const Vec3d expected(std::cos(lat) * std::cos(lon), std::sin(lat),
                             std::cos(lat) * std::sin(lon));
        const double arcseconds =
            std::acos(std::min(1.0, star->direction.dotProduct(expected))) * 180.0 / M_PI * 3600.0;
        EXPECT_LT(arcseconds, 1.0) << row[0];
        EXPECT_NEAR(std::stod(row[3]), star->magnitude, 0.25) << row[0];
    }
}
