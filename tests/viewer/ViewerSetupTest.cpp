// Start-up: scene, cameras, labels, panels and the simulated clock.
#include "base/AppContext.h"
#include "clock/LocalTime.h"
#include "clock/SimClock.h"
#include "map/GameObject.h"
#include "nav/CameraRig.h"
#include "viewer/Commands.h"
#include "viewer/DateReadout.h"
#include "viewer/OrbitLines.h"
#include "viewer/ViewerFixture.h"
#include "viewer/ViewerState.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

using namespace irr;

namespace {

core::rect<s32> rectOf(gui::IGUIElement* element) {
    return element->getAbsolutePosition();
}

size_t occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

} // namespace

TEST_F(ViewerTest, BuildsTheButtonBarAndSideControls) {
    // 800 x 600: M is 300.
    struct Case {
        const char* command;
        const wchar_t* text;
        core::rect<s32> area;
        bool pushButton;
    } cases[] = {
        {"app.exit", L"Exit", {6, 4, 86, 23}, false},
        {"app.help", L"Help", {6, 26, 86, 45}, false},
        {"app.options", L"Options", {90, 4, 170, 23}, false},
        {"app.sysinfo", L"SysInfo", {90, 26, 170, 45}, true},
        {"view.labels", L"Labels", {174, 4, 254, 23}, true},
        {"camera.dialog", L"Camera", {174, 26, 254, 45}, false},
        {"app.screenshot", L"Screenshot", {258, 4, 338, 23}, false},
        {"view.galaxy", L"Galaxy", {258, 26, 338, 45}, true},
        {"camera.slow", L"Z", {10, 218, 30, 240}, false},
        {"camera.medium", L"X", {10, 245, 30, 287}, false},
        {"camera.fast", L"C", {10, 292, 30, 375}, false},
        {"time.minute", L"1", {770, 218, 790, 240}, false},
        {"time.hour", L"2", {770, 245, 790, 267}, false},
        {"time.day", L"3", {770, 272, 790, 294}, false},
        {"time.week", L"4", {770, 299, 790, 331}, false},
        {"time.month", L"5", {770, 336, 790, 375}, false},
    };
    for (const Case& c : cases) {
        gui::IGUIElement* button = element(commandButtonId(c.command));
        ASSERT_NE(button, nullptr) << c.command;
        EXPECT_EQ(button->getType(), gui::EGUIET_BUTTON);
        EXPECT_EQ(button->getParent(), root());
        EXPECT_EQ(std::wstring(button->getText()), c.text);
        EXPECT_EQ(rectOf(button), c.area) << c.command;
        EXPECT_EQ(static_cast<gui::IGUIButton*>(button)->isPushButton(), c.pushButton) << c.command;
    }
    // The fader lies over everything else.
    EXPECT_EQ(*root()->getChildren().getLast(), static_cast<gui::IGUIElement*>(viewerState.fader));
    EXPECT_EQ(rectOf(viewerState.distanceText), core::rect<s32>(52, 564, 264, 590));
    EXPECT_EQ(rectOf(viewerState.dateText), core::rect<s32>(576, 564, 790, 592));
}

TEST_F(ViewerTest, StartsInTheSolarSystemViewWithLabelsHidden) {
    EXPECT_EQ(appContext.smgr->getActiveCamera(), cameraRig.viewerCamera);
    EXPECT_NE(cameraRig.galaxyCamera, nullptr);
    // The start-up view: 1000 units from the Sun, 30 degrees above the ecliptic, towards the Sun.
    EXPECT_TRUE(cameraRig.viewerCamera->getPosition().equals(
        core::vector3df(-866.0254f, 500.0f, 0.0f), 1e-3f))
        << cameraRig.viewerCamera->getPosition().X << ","
        << cameraRig.viewerCamera->getPosition().Y;
    EXPECT_EQ(cameraRig.viewerCamera->getTarget(), core::vector3df(0, 0, 0));
    EXPECT_FLOAT_EQ(cameraRig.viewerCamera->getFarValue(), 10000.0f);
    EXPECT_FALSE(cameraRig.viewerCamera->isInputReceiverEnabled());
    EXPECT_EQ(cameraRig.galaxyCamera->getPosition(), core::vector3df(100000, 100080, 99880));
    EXPECT_EQ(cameraRig.galaxyCamera->getTarget(), core::vector3df(99998, 100005, 99970));
    // The engine timer keeps real time; the simulated clock starts at a minute per second.
    EXPECT_FLOAT_EQ(appContext.timer->getSpeed(), 1.0f);
    EXPECT_DOUBLE_EQ(simulationClock().rate(), 60.0);
    EXPECT_STREQ(appContext.skin->getDefaultText(gui::EGDT_MSG_BOX_CANCEL), L"Close");
    EXPECT_EQ(appContext.skin->getColor(gui::EGDC_TOOLTIP_BACKGROUND),
              video::SColor(220, 240, 220, 200));
    // Sun, Earth and "help" can get labels; "Help" and "Milky Way" cannot, nor the missing object.
    EXPECT_EQ(labelCount(), 3);
    EXPECT_EQ(visibleLabelCount(), 0);
    EXPECT_EQ(occurrences(startLog, "ERROR: object Nowhere not found!"), 1u);
    // The OpenGL renderer draws the galaxy as points: its billboard is hidden.
    ASSERT_NE(object("Galaxy_Bill"), nullptr);
    EXPECT_FALSE(object("Galaxy_Bill")->node->isVisible());
}

TEST_F(ViewerTest, SetsTheClockToTheCurrentDateAndShowsItOnTheFirstFrame) {
    // Start-up and two frames take well under a second: at a minute per second the clock is
    // within a minute of now.
    EXPECT_NEAR(simulationClock().jdUt(), currentJulianDate(), 60.0 / 86400.0);
    EXPECT_EQ(simulationClock().rate(), 60.0);
    withTimeZone("UTC", [&] {
        frame();
        std::string expected = formatSimulatedDate(simulationClock().jdUt()).c_str();
        EXPECT_EQ(core::stringc(viewerState.dateText->getText()), expected.c_str());
        // The camera starts 1000 units from the Sun.
        EXPECT_STREQ(viewerState.distanceText->getText(), L"Sun: 595 Mkm = 3.98 a.u.");
    });
}

class ViewerOnDirect3DTest : public ViewerTest {
    void beforeBuild() override { appContext.driverType = video::EDT_DIRECT3D9; }
};

TEST_F(ViewerOnDirect3DTest, KeepsTheGalaxyBillboardVisible) {
    ASSERT_NE(object("Galaxy_Bill"), nullptr);
    EXPECT_TRUE(object("Galaxy_Bill")->node->isVisible());
}

class ViewerWithoutMapsTest : public ViewerTest {
    void beforeBuild() override { std::system("rm -rf maps"); }
};

TEST_F(ViewerWithoutMapsTest, ReportsMissingObjectsOnceAndKeepsRunning) {
    std::string log = TestEngine::captureLog([&] {
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(frameAfter(10));
    });
    EXPECT_EQ(occurrences(startLog, "ERROR: object Sun_Volume not found!"), 1u);
    EXPECT_EQ(log.find("not found"), std::string::npos) << log;
    // Without the Sun the distance read-out keeps its text.
    EXPECT_STREQ(viewerState.distanceText->getText(), L"x");
    EXPECT_EQ(labelCount(), 0);
}

TEST_F(ViewerTest, OrbitsShowThePlanetsAndMAddsTheMinorBodies) {
    // The comets' and asteroids' long ellipses stay out of the orbits O shows until M adds them.
    OrbitSource planet, minor;
    minor.solarScale = true;
    EXPECT_FALSE(orbitLinesVisible());
    EXPECT_TRUE(orbitLineWanted(planet));
    EXPECT_FALSE(orbitLineWanted(minor));
    pressKey(KEY_KEY_M);
    EXPECT_TRUE(orbitLinesVisible()); // M shows the lines it adds to
    EXPECT_TRUE(orbitLineWanted(minor));
    pressKey(KEY_KEY_M);
    EXPECT_FALSE(orbitLineWanted(minor));
    EXPECT_TRUE(orbitLineWanted(planet));
}
