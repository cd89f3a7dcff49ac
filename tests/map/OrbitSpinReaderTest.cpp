// The "orbit" and "spin" elements: what they accept, and the error line and untouched body for
// every kind of wrong value.
#include "base/AppContext.h"
#include "clock/SimClock.h"
#include "map/GameObject.h"
#include "map/MapTestSupport.h"
#include "map/MoonTheoryFiles.h"
#include "motion/OrbitAnimator.h"
#include "motion/SpinAnimator.h"
#include "objects/GameBillboardObject.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

using namespace irr;

namespace {

class OrbitSpinReaderTest : public ::testing::Test {
  protected:
    TestEngine engine;
    GameObject* object = registerNew<GameBillboardObject>();

    // Reads one element into a fresh node; returns the log.
    std::string read(const std::string& element, const std::string& body) {
        object->node->removeAnimators();
        object->node->setPosition(core::vector3df(7, 8, 9));
        object->name = "Probe";
        XmlText xml("<" + element + ">" + body + "</" + element + "><after/>");
        xml.skipPast(element.c_str());
        std::string log = TestEngine::captureLog([&] {
            if (element == "orbit")
                object->loadOrbit(xml.reader());
            else
                object->loadSpin(xml.reader());
        });
        EXPECT_EQ("after", xml.nextNodeName()) << body;
        return log;
    }
};

struct Case {
    const char* body;
    const char* error; // nullptr: accepted
};

TEST_F(OrbitSpinReaderTest, OrbitsAreCheckedBeforeTheyMoveTheBody) {
    const Case cases[] = {
        {R"(<body value="Earth"/><radius value="400"/><mean value="1"/>)", nullptr},
        {R"(<radius value="60"/><elements a="421800" e="0.0041" i="0.04" n="203.49"/>
            <plane ra="268.06" dec="64.5"/>)",
         nullptr},
        {R"(<radius value="60"/><elements a="2" e="0.9995" n="0.1"/>)", nullptr},
        {R"(<body value="Vulcan"/><radius value="400"/>)",
         "ERROR: orbit of object Probe: no ephemeris for body \"Vulcan\"!"},
        {R"(<radius value="60"/><elements a="2" e="1" n="1"/>)",
         "ERROR: orbit of object Probe: eccentricity 1 is out of range!"},
        {R"(<radius value="60"/><elements a="-2" e="0.1" n="1"/>)",
         "ERROR: orbit of object Probe: semi-major axis -2 is out of range!"},
        {R"(<radius value="60"/><elements a="2" e="nan" n="1"/>)",
         "ERROR: orbit of object Probe: e \"nan\" is not a number!"},
        {R"(<radius value="60"/><elements a="2" e="0.1" n="fast"/>)",
         "ERROR: orbit of object Probe: n \"fast\" is not a number!"},
        // A tidal term: Phobos's; one past any moon's.
        {R"(<radius value="9"/><elements a="9376" e="0.0151" n="1128.4" accel="9.5e-9"/>)",
         nullptr},
        {R"(<radius value="9"/><elements a="9376" e="0.0151" n="1128.4" accel="1"/>)",
         "ERROR: orbit of object Probe: acceleration 1 is out of range!"},
        // A term of the node's period: Deimos's; a mean longitude that swings 90 degrees.
        {R"(<radius value="9"/><elements a="23458" n="285.16" nodeterm="-0.274"
            nodetermphase="43.83"/>)",
         nullptr},
        {R"(<radius value="9"/><elements a="23458" n="285.16" nodeterm="90"/>)",
         "ERROR: orbit of object Probe: node term 90 is out of range!"},
        {R"(<radius value="9"/><elements a="23458" n="285.16" nodetermphase="east"/>)",
         "ERROR: orbit of object Probe: nodetermphase \"east\" is not a number!"},
        {R"(<radius value="-5"/><body value="Mars"/>)", "is not a positive number!"},
        {R"(<body value="Mars"/>)", "ERROR: orbit of object Probe: radius 0"},
        {R"(<radius value="5"/>)", "ERROR: orbit of object Probe: neither a body nor elements!"},
        {R"(<radius value="5"/><body value="Mars"/><elements a="1"/>)",
         "gives both a body and elements!"},
        {R"(<radius value="5"/><body value="Mars"/><mean value="0"/>)", "mean distance 0"},
        // The solar distance mapping needs no radius; several sets are each checked.
        {R"(<scale value="solar"/><elements a="2.77" e="0.08" n="0.214"/>)", nullptr},
        {R"(<scale value="solar"/><elements epoch="2446480.5" a="17.9" e="0.967" n="0.013"/>
            <elements epoch="2473976.5" a="17.8" e="0.967" n="0.013"/>)",
         nullptr},
        {R"(<scale value="linear"/><radius value="5"/><body value="Mars"/>)",
         "ERROR: orbit of object Probe: unknown scale \"linear\"!"},
        {R"(<scale value="solar"/><elements a="17.9" e="0.967" n="0.013"/>
            <elements epoch="2473976.5" a="17.8" e="1.5" n="0.013"/>)",
         "ERROR: orbit of object Probe: set 2 of elements: eccentricity 1.5 is out of range!"},
        {R"(<scale value="solar"/><elements a="1"/><elements a="1"/><elements a="1"/>
            <elements a="1"/><elements a="1"/><elements a="1"/><elements a="1"/><elements a="1"/>
            <elements a="1"/><elements a="1"/>)",
         "ERROR: orbit of object Probe: more than 8 sets of elements!"},
    };
    for (const Case& c : cases) {
        std::string log = read("orbit", c.body);
        const bool attached = !object->node->getAnimators().empty();
        if (!c.error) {
            EXPECT_TRUE(attached) << c.body;
            EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
            continue;
        }
        EXPECT_FALSE(attached) << c.body;
        EXPECT_NE(log.find(c.error), std::string::npos) << "wanted " << c.error << "\ngot " << log;
        object->node->OnAnimate(0);
        EXPECT_EQ(object->node->getPosition(), core::vector3df(7, 8, 9));
    }
}

TEST_F(OrbitSpinReaderTest, SpinsAreCheckedBeforeTheyTurnTheBody) {
    const Case cases[] = {
        {R"(<pole ra="286.13" dec="63.87"/><meridian angle="84.176" rate="14.1844"/>)", nullptr},
        {R"(<model value="earth"/>)", nullptr},
        {R"(<pole ra="1" dec="2"/><meridian angle="3" rate="4"/>
            <term angle="125" rate="-0.05" ra="-3.9" dec="1.5" w="3.6"/>)",
         nullptr},
        {R"(<pole ra="1" dec="95"/><meridian angle="3" rate="4"/>)",
         "ERROR: spin of object Probe: pole declination 95!"},
        {R"(<pole ra="1" dec="2"/>)", "ERROR: spin of object Probe: needs a pole and a meridian!"},
        {R"(<model value="mars"/>)", "ERROR: spin of object Probe: unknown model \"mars\"!"},
        {R"(<pole ra="x" dec="2"/><meridian angle="3" rate="4"/>)",
         "pole ra \"x\" is not a number!"},
        {R"(<pole ra="1" dec="2"/><meridian angle="3" rate="inf"/>)", "meridian rate \"inf\""},
        {R"(<pole ra="1" dec="2"/><meridian angle="3" rate="4" quadratic="-"/>)",
         "meridian quadratic \"-\" is not a number!"},
        {R"(<pole ra="1" dec="2"/><meridian angle="3" rate="4"/><term/><term/><term/><term/><term/>)",
         "more than 4 terms!"},
    };
    for (const Case& c : cases) {
        std::string log = read("spin", c.body);
        const bool attached = !object->node->getAnimators().empty();
        EXPECT_EQ(attached, c.error == nullptr) << c.body << "\n" << log;
        if (c.error) {
            EXPECT_NE(log.find(c.error), std::string::npos)
                << "wanted " << c.error << "\ngot " << log;
        }
    }
}

TEST_F(OrbitSpinReaderTest, AnOrbitFollowsTheClockBothWays) {
    read("orbit", R"(<radius value="10"/><elements a="1" e="0" n="1"/>)");
    // A quarter turn of a circle of radius 10 in the ecliptic: +X at the epoch, +Z (the scene's
    // longitude 90) 90 days later, and the same place again when the clock comes back.
    const double epoch = 2451545.0;
    const core::vector3df expected[] = {{10, 0, 0}, {0, 0, 10}, {10, 0, 0}};
    const double moments[] = {epoch, epoch + 90, epoch};
    for (int k = 0; k < 3; ++k) {
        // Keplerian moments are terrestrial time: set the clock so that its TT is the moment.
        simulationClock().setJdUt(moments[k]);
        simulationClock().setJdUt(moments[k] - (simulationClock().jdTt() - moments[k]));
        object->node->OnAnimate(0);
        EXPECT_LT(object->node->getPosition().getDistanceFrom(expected[k]), 1e-3) << k;
    }
}

// A moon theory named by an orbit is used when its file reads whole; a missing or damaged file,
// an unknown theory or moon, is an error line, and the mean elements place the moon.
TEST_F(OrbitSpinReaderTest, AMoonTheoryThatCannotBeUsedLeavesTheMeanElements) {
    const std::string shipped = readTextFile(ORBIVANE_TEST_DATA "/../../data/galilean_e5.csv");
    std::string damaged = shipped;
    damaged.replace(damaged.find("arg,l2,175.73161"), 16, "arg,l2,175.7x161");
    const int damagedLine =
        1 + static_cast<int>(
                std::count(damaged.begin(), damaged.begin() + damaged.find("175.7x"), '\n'));
    struct TheoryCase {
        const std::string* file; // nullptr: no file
        const char* theory;
        const char* moon;
        std::string error; // empty: the theory is used
    } const cases[] = {
        {&shipped, "E5", "Io", ""},
        {&damaged, "E5", "Io",
         "ERROR: maps/galilean_e5.csv line " + std::to_string(damagedLine) +
             ": \"175.7x161\" is not a number; its moons keep their mean elements!"},
        {nullptr, "E5", "Io", "ERROR: maps/galilean_e5.csv cannot be opened"},
        {&shipped, "E6", "Io", "unknown theory \"E6\"; the mean elements stay!"},
        {&shipped, "E5", "Amalthea", "theory E5 has no moon \"Amalthea\""},
    };
    const std::string folder = makeScratchDir("moon_theory_files");
    const core::stringc previous = appContext.fileSystem->getWorkingDirectory();
    appContext.fileSystem->changeWorkingDirectoryTo(folder.c_str());
    for (const TheoryCase& c : cases) {
        std::filesystem::remove_all(folder + "/maps");
        std::filesystem::create_directories(folder + "/maps");
        if (c.file)
            writeTextFile(folder + "/maps/galilean_e5.csv", *c.file);
        forgetMoonTheories();
        const std::string log =
            read("orbit", std::string(R"(<radius value="60"/><elements a="421800" e="0.0041"
                n="203.49"/><theory value=")") +
                              c.theory + "\" moon=\"" + c.moon + "\"/>");
        const OrbitAnimator* orbit = orbitAnimatorOf(object->node);
        ASSERT_NE(orbit, nullptr) << c.error;
        EXPECT_EQ(orbit->source.theory != nullptr, c.error.empty()) << log;
        if (c.error.empty())
            EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
        else
            EXPECT_NE(log.find(c.error), std::string::npos)
                << "wanted " << c.error << "\ngot " << log;
    }
    appContext.fileSystem->changeWorkingDirectoryTo(previous);
    forgetMoonTheories();
}

} // namespace
