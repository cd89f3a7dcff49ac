// The press-position rule, selection by click, drags, the ridden body and small bodies in the
// running viewer; and Escape's order of closing windows.
#include "base/AppContext.h"
#include "nav/BodyCatalog.h"
#include "nav/CameraRig.h"
#include "nav/FindBox.h"
#include "nav/NavFixture.h"
#include "nav/NavState.h"
#include "nav/Navigation.h"
#include "support/UserInput.h"
#include "viewer/Commands.h"
#include "viewer/DateDialog.h"
#include "viewer/ElementIds.h"
#include "viewer/EscapeOrder.h"
#include "viewer/ViewerEvents.h"
#include "viewer/ViewerState.h"

#include <gtest/gtest.h>

#include <functional>

using namespace irr;

class PressTest : public NavTest {
  protected:
    // The camera 25 units from the Sun's centre (radius 20): the Sun fills the window.
    void SetUp() override {
        NavTest::SetUp();
        place(core::vector3df(-25, 0, 0), core::vector3df(0, 0, 0));
    }
};

namespace {

// What Escape would close now: a dialog's window id, or one of these.
constexpr s32 nothingOnTop = -1, messageBoxOnTop = -2, findBoxOnTop = -3;

s32 topmost() {
    gui::IGUIElement* window = nullptr;
    switch (topmostClosable(&window)) {
    case Closable::dialog:
    case Closable::infoWindow:
        return window->getID();
    case Closable::messageBox:
        return messageBoxOnTop;
    case Closable::findBox:
        return findBoxOnTop;
    case Closable::none:
        break;
    }
    return nothingOnTop;
}

} // namespace

TEST_F(PressTest, APressOnAButtonRightAfterABodyGoesToTheButton) {
    struct Case {
        s32 button;
        std::function<bool()> opened;
    } cases[] = {
        {commandButtonId("camera.dialog"), [] { return topmost() == idCameraWindow; }},
        {commandButtonId("app.options"), [] { return topmost() == idOptionsWindow; }},
        {commandButtonId("app.help"), [this] { return messageCaption() == L"Help"; }},
    };
    for (const Case& c : cases) {
        clickAt(400, 300);
        escape(); // the Sun's description
        // The pointer rests on the Sun for a frame, then goes to the button and clicks at once.
        appContext.cursorControl->setPosition(400, 300);
        frame();
        ASSERT_EQ(hoveredBodyObject(), object("Sun_Volume"));
        const core::position2d<s32> at = element(c.button)->getAbsolutePosition().getCenter();
        postMouse(EMIE_MOUSE_MOVED, at);
        postMouse(EMIE_LMOUSE_PRESSED_DOWN, at);
        postMouse(EMIE_LMOUSE_LEFT_UP, at);
        EXPECT_TRUE(c.opened()) << c.button;
        EXPECT_NE(messageCaption(), L"Sun") << c.button;
        escape();
        EXPECT_EQ(topmost(), nothingOnTop) << c.button;
    }
}

TEST_F(PressTest, AClickSelectsTheBodyAndShowsItsDescriptionAnEmptyClickKeepsIt) {
    clickAt(400, 300);
    EXPECT_EQ(nav.selected, bodyIndex("Sun_Volume"));
    EXPECT_EQ(messageCaption(), L"Sun");
    escape();
    // Off the Sun's disc the press is passed on and the selection stays.
    place(core::vector3df(-200, 0, 0), core::vector3df(0, 0, 0));
    SEvent press{};
    press.EventType = EET_MOUSE_INPUT_EVENT;
    press.MouseInput.Event = EMIE_LMOUSE_PRESSED_DOWN;
    press.MouseInput.X = 700;
    press.MouseInput.Y = 500;
    EXPECT_FALSE(handleViewerEvent(press));
    press.MouseInput.Event = EMIE_LMOUSE_LEFT_UP;
    EXPECT_FALSE(handleViewerEvent(press));
    EXPECT_EQ(nav.selected, bodyIndex("Sun_Volume"));
    EXPECT_EQ(messageBox(), nullptr);
}

TEST_F(PressTest, AWindowOverABodyTakesTheClick) {
    clickId(commandButtonId("app.sysinfo"));
    // Inside the System Information window (6, 48 to 545, 200), with the Sun behind it.
    clickAt(300, 150);
    EXPECT_EQ(messageBox(), nullptr);
    EXPECT_EQ(nav.selected, -1);
}

TEST_F(PressTest, ADragTurnsTheViewAndIsNoClick) {
    place(core::vector3df(-200, 0, 0), core::vector3df(0, 0, 0));
    const core::vector3df before =
        cameraRig.viewerCamera->getTarget() - cameraRig.viewerCamera->getPosition();
    dragFromTo(400, 300, 500, 300);
    frame();
    const core::vector3df after =
        cameraRig.viewerCamera->getTarget() - cameraRig.viewerCamera->getPosition();
    EXPECT_NEAR(toVec3d(before).normalize().dotProduct(toVec3d(after).normalize()),
                std::cos(30.0 / degreesPerRadian), 1e-3); // 0.3 degrees a pixel
    EXPECT_EQ(messageBox(), nullptr);
    EXPECT_EQ(nav.selected, -1);
}

TEST_F(PressTest, TheBodyRiddenWithIsNeverPicked) {
    cameraRig.lookFromIndex = 2; // Earth
    cameraRig.lookAtIndex = 1;   // the Sun
    frame();
    frame();
    appContext.cursorControl->setPosition(400, 300);
    frame();
    EXPECT_EQ(hoveredBodyObject(), object("Sun_Volume"));
    clickAt(400, 300);
    EXPECT_EQ(messageCaption(), L"Sun");
}

TEST_F(PressTest, ASmallBodyIsPickedWithinAFewPixels) {
    place(core::vector3df(-866, 500, 0), core::vector3df(0, 0, 0));
    const ScreenPoint earth = screenOf("Earth");
    ASSERT_TRUE(earth.inFront);
    struct Case {
        s32 dx, dy;
        bool picked;
    } cases[] = {{0, 0, true}, {4, 0, true}, {-3, 4, true}, {9, 0, false}, {0, 12, false}};
    for (const Case& c : cases) {
        appContext.cursorControl->setPosition(static_cast<s32>(earth.x) + c.dx,
                                              static_cast<s32>(earth.y) + c.dy);
        frame();
        EXPECT_EQ(hoveredBodyObject(), c.picked ? object("Earth") : nullptr) << c.dx << "," << c.dy;
    }
}

TEST_F(NavTest, EscapeClosesTheTopmostWindowFirstThenStartsTheExit) {
    const std::function<void()> camera = [this] { clickId(commandButtonId("camera.dialog")); };
    const std::function<void()> options = [this] { clickId(commandButtonId("app.options")); };
    const std::function<void()> find = [] { postTyped(L'/'); };
    const std::function<void()> help = [this] { clickId(commandButtonId("app.help")); };
    const std::function<void()> description = [this] { clickAt(400, 300); };
    const std::function<void()> date = [] { openDateDialog(); }; // its button, or T
    struct Case {
        const char* what;
        std::vector<std::function<void()>> open;
        std::vector<s32> closes;
    } cases[] = {
        {"Help over Find", {find, help}, {messageBoxOnTop, findBoxOnTop}},
        {"Camera over Find", {find, camera}, {idCameraWindow, findBoxOnTop}},
        {"Options", {options}, {idOptionsWindow}},
        {"the date dialog over Find", {find, date}, {idDateWindow, findBoxOnTop}},
        {"a description", {description}, {messageBoxOnTop}},
    };
    // The System Information window, opened first, closes after them all.
    clickId(commandButtonId("app.sysinfo"));
    place(core::vector3df(-25, 0, 0), core::vector3df(0, 0, 0));
    for (const Case& c : cases) {
        for (const auto& open : c.open)
            open();
        for (s32 expected : c.closes) {
            EXPECT_EQ(topmost(), expected) << c.what;
            escape();
        }
        EXPECT_EQ(topmost(), idSysInfoWindow) << c.what;
        EXPECT_FALSE(viewerState.dialogOpen) << c.what;
        EXPECT_FALSE(findBoxOpen()) << c.what;
        EXPECT_FALSE(viewerState.exitRequested) << c.what;
    }
    escape();
    EXPECT_EQ(viewerState.sysInfoText, nullptr);
    frame();
    EXPECT_FALSE(
        static_cast<gui::IGUIButton*>(element(commandButtonId("app.sysinfo")))->isPressed());
    EXPECT_EQ(topmost(), nothingOnTop);
    EXPECT_FALSE(viewerState.exitRequested);
    escape();
    EXPECT_TRUE(viewerState.exitRequested);
}
