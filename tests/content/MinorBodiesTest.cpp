// The dwarf planets, asteroids and comets of the generated maps: each is there with its
// description and minor-body class; the great asteroids follow JPL's places for six centuries; the
// positions report shows Halley at perihelion on 1986-02-09.
#include "app/PositionsReport.h"
#include "clock/PathWorker.h"
#include "clock/SceneScale.h"
#include "clock/SimClock.h"
#include "content/ContentFixture.h"
#include "map/GameObject.h"
#include "motion/OrbitAnimator.h"
#include "nav/LabelStyle.h"
#include "support/Swetest.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>

using namespace irr;

namespace {

const char* const minorBodies[] = {"Ceres",
                                   "Vesta",
                                   "Pallas",
                                   "Juno",
                                   "Hygiea",
                                   "Eris",
                                   "Haumea",
                                   "Makemake",
                                   "Halley",
                                   "Encke",
                                   "Churyumov-Gerasimenko",
                                   "Hale-Bopp",
                                   "Swift-Tuttle"};

} // namespace

TEST_F(ContentTest, EveryMinorBodyIsThereDescribedAndClassed) {
    for (const char* name : minorBodies) {
        GameObject* body = object(name);
        ASSERT_TRUE(body && body->node) << name;
        core::stringc title, text;
        descriptions->lookupDescription(name, title, text);
        EXPECT_EQ(title, name);
        EXPECT_GT(text.size(), 100u) << name;
        EXPECT_EQ(bodyClassOf(*body), BodyClass::minor) << name;
    }
    EXPECT_EQ(bodyClassOf(*object("Pluto")), BodyClass::planet);
    EXPECT_EQ(bodyClassOf(*object("Charon")), BodyClass::moon);
    EXPECT_EQ(bodyClassOf(*object("Sun_Volume")), BodyClass::other);
    // Halley carries both of its apparitions' sets.
    EXPECT_EQ(orbitAnimatorOf(node("Halley_Carrier"))->source.laterElements.size(), 1u);
    EXPECT_EQ(loadLog.find("ERROR"), std::string::npos) << loadLog;
}

TEST_F(ContentTest, GreatAsteroidsFollowJplFrom1800To2400) {
    const PathsGrownAtOnce grown; // this test checks the grown paths themselves
    // The scene's places, integrated from its elements of 2016 (Debian's stellarium-data) under
    // the planets' pull: each keeps to swetest's JPL-based heliocentric direction within 0.01
    // degrees over the six centuries its asteroid file covers; on two-body ellipses they stray
    // degrees.
    if (!swetestAvailable())
        GTEST_SKIP() << "swetest with its ephemeris files is not installed";
    const struct {
        const char* carrier;
        char letter;
    } asteroids[] = {{"Ceres_Carrier", 'F'},
                     {"Pallas_Carrier", 'G'},
                     {"Juno_Carrier", 'H'},
                     {"Vesta_Carrier", 'I'}};
    for (const auto& a : asteroids) {
        const OrbitAnimator* orbit = orbitAnimatorOf(node(a.carrier));
        ASSERT_TRUE(orbit) << a.carrier;
        ASSERT_TRUE(orbit->source.integrated()) << a.carrier;
        const std::vector<MoonReference> rows = swetestAsteroid(a.letter, 2378505.5, 2597630.5, 41);
        ASSERT_EQ(rows.size(), 41u) << a.carrier;
        double worst = 0.0, worstJd = 0.0;
        for (const MoonReference& row : rows) {
            const Vec3d ours = orbit->source.truePosition(row.jdTt);
            const double degrees =
                std::acos(std::fmin(1.0, ours.dotProduct(row.position) /
                                             (ours.getLength() * row.position.getLength()))) /
                degToRad;
            if (degrees > worst)
                worst = degrees, worstJd = row.jdTt;
        }
        EXPECT_LT(worst, 0.01) << a.carrier << " at JD " << worstJd;
    }
}

// The report's rows, one call per day around the perihelion of 1986: the heliocentric distance
// read back through the scene mapping is least on 1986-02-09, and a parabola through the three
// days around the least puts the perihelion within a day of the elements' 1986-02-09.46.
TEST(PositionsReport, HalleyReachesPerihelionOn1986February9) {
    const std::string runtime = std::string(ORBIVANE_BINARY_DIR) + "/runtime";
    char previous[4096];
    ASSERT_TRUE(getcwd(previous, sizeof(previous)));
    ASSERT_EQ(chdir(runtime.c_str()), 0);
    const double firstDay = 2446466.5; // 1986-02-05 00:00 UT
    std::vector<double> au;
    for (int day = 0; day < 9; ++day) {
        FILE* out = tmpfile();
        ASSERT_EQ(printPositions(firstDay + day, out), 0);
        rewind(out);
        char line[512];
        double x = 0, y = 0, z = 0;
        bool found = false;
        while (fgets(line, sizeof(line), out))
            if (sscanf(line, "Halley,%lf,%lf,%lf", &x, &y, &z) == 3)
                found = true;
        fclose(out);
        ASSERT_TRUE(found) << day;
        au.push_back(auOfSceneDistance(std::sqrt(x * x + y * y + z * z)));
    }
    ASSERT_EQ(chdir(previous), 0);
    size_t least = 1;
    for (size_t d = 1; d + 1 < au.size(); ++d)
        if (au[d] < au[least])
            least = d;
    EXPECT_EQ(least, 4u) << "the least distance falls on 1986-02-0" << 5 + least;
    const double curve = au[least - 1] - 2 * au[least] + au[least + 1];
    const double vertex = firstDay + least + 0.5 * (au[least - 1] - au[least + 1]) / curve;
    EXPECT_NEAR(vertex, 2446470.959, 1.0);
    EXPECT_NEAR(au[least], 0.5871, 0.002);
}
