// The event handler: main panel commands, key commands, the dialog gate and what is consumed.
#include "viewer/ViewerEvents.h"
#include "base/AppContext.h"
#include "clock/SimClock.h"
#include "nav/CameraRig.h"
#include "nav/NavState.h"
#include "nav/Navigation.h"
#include "objects/StarSky.h"
#include "viewer/Commands.h"
#include "viewer/ElementIds.h"
#include "viewer/OrbitLines.h"
#include "viewer/ViewerFixture.h"
#include "viewer/ViewerState.h"

#include <gtest/gtest.h>

#include <functional>

using namespace irr;

namespace {

SEvent mouseEvent(EMOUSE_INPUT_EVENT type) {
    SEvent event{};
    event.EventType = EET_MOUSE_INPUT_EVENT;
    event.MouseInput.Event = type;
    return event;
}

} // namespace

TEST_F(ViewerTest, SwitchesFlipByButtonOrKeyAndTheirButtonsShowIt) {
    struct Case {
        const char* command;
        EKEY_CODE key; // KEY_KEY_CODES_COUNT: a button only
        std::function<bool()> on;
    } cases[] = {
        {"view.labels", KEY_KEY_L, [] { return nav.labelsVisible; }},
        {"view.orbits", KEY_KEY_O, [] { return orbitLinesVisible(); }},
        {"view.constellations", KEY_KEY_K, [] { return constellationsShown(); }},
        {"view.galaxy", KEY_KEY_CODES_COUNT, [] { return cameraRig.galaxyView; }},
        {"app.sysinfo", KEY_KEY_CODES_COUNT, [] { return viewerState.sysInfoText != nullptr; }},
    };
    for (const Case& c : cases) {
        const s32 id = commandButtonId(c.command);
        for (bool byKey : {false, true}) {
            if (byKey && c.key == KEY_KEY_CODES_COUNT)
                continue;
            for (bool expected : {true, false}) {
                if (byKey)
                    pressKey(c.key);
                else
                    clickId(id);
                frame();
                EXPECT_EQ(c.on(), expected) << c.command << byKey;
                EXPECT_EQ(static_cast<gui::IGUIButton*>(element(id))->isPressed(), expected)
                    << c.command << byKey;
            }
        }
    }
}

TEST_F(ViewerTest, LabelsAndGalaxyButtonsSwitchLabelsAndCameras) {
    clickId(commandButtonId("view.labels"));
    framesFor(500);
    // Sun and Earth; the Moon's orbit spans too few pixels from the start-up view.
    EXPECT_EQ(visibleLabelCount(), 2);
    clickId(commandButtonId("view.galaxy"));
    EXPECT_EQ(appContext.smgr->getActiveCamera(), cameraRig.galaxyCamera);
    frame();
    EXPECT_STREQ(viewerState.dateText->getText(), L"225M-250M years / cycle");
    EXPECT_STREQ(viewerState.distanceText->getText(), L"175000 light-years");
    clickId(commandButtonId("view.labels"));
    clickId(commandButtonId("view.galaxy"));
    EXPECT_EQ(appContext.smgr->getActiveCamera(), cameraRig.viewerCamera);
    framesFor(500);
    EXPECT_EQ(visibleLabelCount(), 0);
}

TEST_F(ViewerTest, SpeedKeysAndButtonsSetTheSpeedsAndNothingElse) {
    // In order: each row starts from the speeds the previous rows left. The camera, its view and
    // the cursor stay as they are.
    struct Case {
        EKEY_CODE key;
        const char* command;
        double clockRate; // simulated seconds per real second
        int cameraSpeed;  // step of the camera rig's speed table
    } cases[] = {
        {KEY_KEY_2, "time.hour", 3600, 0},      {KEY_KEY_3, "time.day", 86400, 0},
        {KEY_KEY_4, "time.week", 604800, 0},    {KEY_KEY_5, "time.month", 2592000, 0},
        {KEY_KEY_C, "camera.fast", 2592000, 2}, {KEY_KEY_X, "camera.medium", 2592000, 1},
        {KEY_KEY_Z, "camera.slow", 2592000, 0}, {KEY_KEY_1, "time.minute", 60, 0},
        {KEY_KEY_1, "time.minute", 60, 0},
    };
    scene::ICameraSceneNode* camera = cameraRig.viewerCamera;
    nav.mode = CameraMode::free; // placed by hand, no longer following the home view's Sun
    camera->setPosition(core::vector3df(10, 20, 30));
    camera->setTarget(core::vector3df(110, 20, 30));
    frame();
    for (bool byButton : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.key << (byButton ? " button" : " key"));
            const core::position2d<s32> cursor(123, byButton ? 0 : 234);
            if (byButton) {
                clickId(commandButtonId(c.command));
            } else {
                appContext.cursorControl->setPosition(cursor);
                pressKey(c.key);
            }
            EXPECT_NEAR(simulationClock().rate(), c.clockRate, c.clockRate * 1e-6);
            EXPECT_EQ(cameraRig.speedStep, c.cameraSpeed);
            EXPECT_EQ(appContext.timer->getSpeed(), 1.0f);
            EXPECT_EQ(cameraRig.viewerCamera, camera);
            EXPECT_EQ(appContext.smgr->getActiveCamera(), camera);
            EXPECT_TRUE(camera->getPosition().equals(core::vector3df(10, 20, 30), 1e-3f));
            frame();
            if (!byButton) {
                EXPECT_EQ(appContext.cursorControl->getPosition(), cursor);
            }
        }
    }
}

TEST_F(ViewerTest, GalaxyViewStaysActiveWhenTheTimeSpeedChanges) {
    clickId(commandButtonId("view.galaxy"));
    // The keys that act on the solar system wait until the user comes back; the buttons work.
    for (EKEY_CODE key : {KEY_KEY_5, KEY_KEY_C, KEY_SPACE, KEY_KEY_G, KEY_KEY_H})
        EXPECT_FALSE(keyDownResult(key)) << key;
    EXPECT_EQ(simulationClock().rate(), 60.0);
    EXPECT_EQ(cameraRig.speedStep, 0);
    EXPECT_FALSE(cameraRig.mouseLook);
    clickId(commandButtonId("time.month"));
    EXPECT_EQ(appContext.smgr->getActiveCamera(), cameraRig.galaxyCamera);
    clickId(commandButtonId("view.galaxy"));
    EXPECT_EQ(appContext.smgr->getActiveCamera(), cameraRig.viewerCamera);
    EXPECT_EQ(cameraRig.speedStep, 0);
}

TEST_F(ViewerTest, SpaceTogglesMouseLookWithoutPressingTheLastClickedButton) {
    clickId(commandButtonId("view.labels"));
    appContext.cursorControl->setPosition(10, 100);
    // Through the engine: an unconsumed Space reaches the focused element, and the engine's
    // buttons press themselves on Space.
    pressKey(KEY_SPACE);
    EXPECT_TRUE(cameraRig.mouseLook);
    frame();
    EXPECT_TRUE(element(idMouseLookText)->isVisible()); // the user sees that it is on
    EXPECT_FALSE(appContext.cursorControl->isVisible());
    EXPECT_EQ(appContext.cursorControl->getPosition(), core::position2d<s32>(400, 300));
    EXPECT_TRUE(cameraRig.viewerCamera->isInputReceiverEnabled());
    EXPECT_TRUE(nav.labelsVisible);
    EXPECT_TRUE(
        static_cast<gui::IGUIButton*>(element(commandButtonId("view.labels")))->isPressed());

    clickId(commandButtonId("time.day"));
    simulationClock().setRate(60.0);
    appContext.cursorControl->setPosition(10, 100);
    EXPECT_FALSE(keyDownResult(KEY_SPACE));
    EXPECT_FALSE(cameraRig.mouseLook);
    frame();
    EXPECT_FALSE(element(idMouseLookText)->isVisible());
    EXPECT_TRUE(appContext.cursorControl->isVisible());
    EXPECT_EQ(appContext.cursorControl->getPosition(), core::position2d<s32>(10, 100));
    EXPECT_FALSE(cameraRig.viewerCamera->isInputReceiverEnabled());
    pressKey(KEY_SPACE);
    pressKey(KEY_SPACE);
    EXPECT_EQ(simulationClock().rate(), 60.0); // the "3" button was not clicked again
    // Look At turns the camera to its body every frame: Space says so and changes nothing.
    cameraRig.lookAtIndex = 1;
    nav.hint = L"";
    pressKey(KEY_SPACE);
    EXPECT_FALSE(cameraRig.mouseLook);
    EXPECT_NE(std::wstring(nav.hint.c_str()).find(L"Look At"), std::wstring::npos);
    cameraRig.lookAtIndex = 0;
}

TEST_F(ViewerTest, ExitAndEscapeEndTheProgramAfterTheFadeOut) {
    clickId(commandButtonId("app.exit"));
    EXPECT_TRUE(viewerState.exitRequested);
    EXPECT_TRUE(viewerState.fader->isVisible());
    EXPECT_TRUE(frameAfter(500));
    // A second Escape restarts the one-second fade.
    EXPECT_TRUE(keyDownResult(KEY_ESCAPE));
    EXPECT_TRUE(frameAfter(900));
    EXPECT_FALSE(frameAfter(200));
}

TEST_F(ViewerTest, OpenDialogsBlockKeysAndSceneClicks) {
    clickId(commandButtonId("camera.dialog"));
    ASSERT_TRUE(viewerState.dialogOpen);
    appContext.cursorControl->setPosition(400, 300); // over the Sun
    for (EKEY_CODE key : {KEY_SPACE, KEY_KEY_3, KEY_KEY_Z, KEY_KEY_G, KEY_KEY_H})
        EXPECT_FALSE(keyDownResult(key)) << key;
    EXPECT_FALSE(handleViewerEvent(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN)));
    EXPECT_FALSE(viewerState.exitRequested);
    EXPECT_FALSE(cameraRig.mouseLook);
    EXPECT_EQ(simulationClock().rate(), 60.0);
    EXPECT_EQ(messageBox(), nullptr);
    // Escape closes the dialog instead of ending the program.
    EXPECT_TRUE(keyDownResult(KEY_ESCAPE));
    EXPECT_FALSE(viewerState.dialogOpen);
    EXPECT_FALSE(viewerState.exitRequested);
}

TEST_F(ViewerTest, ConsumesOnlyTheEventsItActsOn) {
    SEvent release{};
    release.EventType = EET_KEY_INPUT_EVENT;
    release.KeyInput.Key = KEY_KEY_3;
    release.KeyInput.PressedDown = false;
    SEvent log{};
    log.EventType = EET_LOG_TEXT_EVENT;
    log.LogEvent.Text = "text";
    SEvent user{};
    user.EventType = EET_USER_EVENT;
    SEvent hovered{};
    hovered.EventType = EET_GUI_EVENT;
    hovered.GUIEvent.Caller = element(commandButtonId("view.labels"));
    hovered.GUIEvent.EventType = gui::EGET_ELEMENT_HOVERED;
    struct Case {
        const char* what;
        SEvent event;
        bool consumed;
    } cases[] = {
        {"key release", release, false},
        {"log text", log, false},
        {"user event", user, false},
        {"hover over a button", hovered, false},
        {"left click on empty space", mouseEvent(EMIE_LMOUSE_PRESSED_DOWN), false},
        {"right click", mouseEvent(EMIE_RMOUSE_PRESSED_DOWN), false},
        {"mouse move", mouseEvent(EMIE_MOUSE_MOVED), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(handleViewerEvent(c.event), c.consumed) << c.what;
    EXPECT_FALSE(keyDownResult(KEY_KEY_Q));
    EXPECT_EQ(simulationClock().rate(), 60.0);
    EXPECT_TRUE(keyDownResult(KEY_KEY_2));
    EXPECT_TRUE(keyDownResult(KEY_ESCAPE));
}
