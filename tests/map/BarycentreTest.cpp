// A moon and its planet about their barycentre: the moon's carrier at (1 - share) of its elements'
// offset, the planet's body opposite at -share of it, every true place adding up to that, and
// each wrong barycentre named with the moon and planet left as plain orbit and carrier.
#include "base/AppContext.h"
#include "clock/SimClock.h"
#include "map/GameObject.h"
#include "map/MapTestSupport.h"
#include "motion/Counterweight.h"
#include "motion/OrbitAnimator.h"
#include "motion/WorldLayout.h"
#include "objects/GameBillboardObject.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>

using namespace irr;

namespace {

// A circle of 1000 km in the ecliptic, a quarter turn in 90 days, drawn 10 units wide.
const char* const moonElements = R"(<radius value="10"/><elements a="1000" e="0" n="1"/>)";

class BarycentreTest : public ::testing::Test {
  protected:
    TestEngine engine;
    GameObject* carrier = named("Planet_Carrier", nullptr);
    GameObject* planet = named("Planet", carrier);
    GameObject* moon = named("Moon_Carrier", carrier);
    GameObject* stranger = named("Stranger", nullptr);

    static GameObject* named(const char* name, GameObject* parent) {
        GameObject* object = registerNew<GameBillboardObject>();
        object->name = name;
        if (parent)
            object->node->setParent(parent->node);
        return object;
    }

    // Reads an orbit into the moon's carrier; returns the log.
    std::string readMoonOrbit(const std::string& barycentre) {
        moon->node->removeAnimators();
        XmlText xml("<orbit>" + std::string(moonElements) + barycentre + "</orbit>");
        xml.skipPast("orbit");
        return TestEngine::captureLog([&] { moon->loadOrbit(xml.reader()); });
    }

    static void setTt(double jdTt) {
        simulationClock().setJdUt(jdTt);
        simulationClock().setJdUt(jdTt - (simulationClock().jdTt() - jdTt));
    }
};

TEST_F(BarycentreTest, PlanetAndMoonStandOppositeAboutTheirBarycentre) {
    ASSERT_EQ(readMoonOrbit(R"(<barycentre body="Planet" share="0.1"/>)"), "");
    ASSERT_NE(counterweightOf(planet->node), nullptr);
    const double epoch = 2451545.0;
    for (double jd : {epoch, epoch + 90.0}) {
        const Vec3d moonKm = trueHeliocentricKm(moon->node, jd);
        const Vec3d planetKm = trueHeliocentricKm(planet->node, jd);
        // Still 1000 km apart, as the elements say, with the weights balancing at the carrier.
        EXPECT_NEAR((moonKm - planetKm).getLength(), 1000.0, 1e-6) << jd;
        EXPECT_NEAR((moonKm * 0.1 + planetKm * 0.9).getLength(), 0.0, 1e-6) << jd;
        EXPECT_NEAR(moonKm.getLength(), 900.0, 1e-6) << jd;
        EXPECT_NEAR(
            (layoutPositionOf(planet->node, jd) + layoutPositionOf(moon->node, jd) * (1.0 / 9.0))
                .getLength(),
            0.0, 1e-9)
            << jd;
    }
    // In the overview the nodes stand so too: the planet a tenth of the drawn 10 units off, on
    // the far side (scene +X is the ecliptic's longitude 0).
    setTt(epoch);
    carrier->node->OnAnimate(0);
    EXPECT_LT(planet->node->getAbsolutePosition().getDistanceFrom(core::vector3df(-1, 0, 0)), 1e-4);
    EXPECT_LT(moon->node->getAbsolutePosition().getDistanceFrom(core::vector3df(9, 0, 0)), 1e-4);
}

// Old maps, and maps whose barycentre cannot be used: the moon circles its carrier at the full
// distance of its elements and the planet stays on the carrier.
TEST_F(BarycentreTest, AWrongBarycentreIsNamedAndLeavesPlainOrbits) {
    struct Case {
        const char* barycentre;
        const char* error; // nullptr: no barycentre, no error
        bool orbitKept;
    } const cases[] = {
        {"", nullptr, true},
        {R"(<barycentre body="Planet" share="0.6"/>)",
         "ERROR: orbit of object Moon_Carrier: barycentre share 0.6 is not a mass share between 0 "
         "and 0.5; the orbit stays about its carrier!",
         true},
        {R"(<barycentre body="Planet"/>)", "barycentre share 0 is not a mass share", true},
        {R"(<barycentre body="Nix" share="0.1"/>)",
         "ERROR: orbit of object Moon_Carrier: barycentre body \"Nix\" is not a body on the "
         "carrier this orbit circles; the orbit stays about that carrier!",
         true},
        {R"(<barycentre body="Stranger" share="0.1"/>)", "body \"Stranger\" is not a body", true},
        {R"(<barycentre body="Moon_Carrier" share="0.1"/>)", "body \"Moon_Carrier\" is not", true},
        {R"(<barycentre body="Planet" share="heavy"/>)",
         "ERROR: orbit of object Moon_Carrier: barycentre share \"heavy\" is not a number!", false},
    };
    for (const Case& c : cases) {
        const std::string log = readMoonOrbit(c.barycentre);
        if (c.error) {
            EXPECT_NE(log.find(c.error), std::string::npos)
                << "wanted " << c.error << "\ngot " << log;
        } else {
            EXPECT_EQ(log, "");
        }
        EXPECT_EQ(counterweightOf(planet->node), nullptr) << c.barycentre;
        const OrbitAnimator* orbit = orbitAnimatorOf(moon->node);
        EXPECT_EQ(orbit != nullptr, c.orbitKept) << c.barycentre;
        if (orbit) {
            EXPECT_NEAR(trueHeliocentricKm(moon->node, 2451545.0).getLength(), 1000.0, 1e-6);
        }
        EXPECT_EQ(trueHeliocentricKm(planet->node, 2451545.0).getLength(), 0.0);
    }
}

TEST_F(BarycentreTest, ABodyStandsAgainstOneMoonOnly) {
    ASSERT_EQ(readMoonOrbit(R"(<barycentre body="Planet" share="0.1"/>)"), "");
    GameObject* second = named("Second_Carrier", carrier);
    XmlText xml("<orbit>" + std::string(moonElements) +
                R"(<barycentre body="Planet" share="0.2"/></orbit>)");
    xml.skipPast("orbit");
    const std::string log = TestEngine::captureLog([&] { second->loadOrbit(xml.reader()); });
    EXPECT_NE(log.find("barycentre body \"Planet\" already stands against another moon"),
              std::string::npos)
        << log;
    EXPECT_NEAR(trueHeliocentricKm(second->node, 2451545.0).getLength(), 1000.0, 1e-6);
    EXPECT_NEAR(trueHeliocentricKm(planet->node, 2451545.0).getLength(), 100.0, 1e-6);
}

} // namespace
