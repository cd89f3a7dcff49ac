// The per-frame update: hover highlight, description on click, fades and camera follow.
#include "base/AppContext.h"
#include "map/GameObject.h"
#include "nav/CameraRig.h"
#include "nav/NavState.h"
#include "nav/Navigation.h"
#include "viewer/ViewerFixture.h"
#include "viewer/ViewerState.h"

#include <gtest/gtest.h>

using namespace irr;

namespace {

video::SColor emissive(GameObject* object) {
    return object->node->getMaterial(0).EmissiveColor;
}

const video::SColor black(0, 0, 0, 0);

} // namespace

class HoverTest : public ViewerTest {
  protected:
    // The camera 25 units from the centre of the Sun (radius 20): its disc fills the window.
    void SetUp() override {
        ViewerTest::SetUp();
        nav.mode = CameraMode::free; // placed by hand, no longer following the home view's Sun
        cameraRig.viewerCamera->setPosition(core::vector3df(-25, 0, 0));
        cameraRig.viewerCamera->setTarget(core::vector3df(0, 0, 0));
        frame();
    }
    GameObject* hoverAt(s32 x, s32 y) {
        appContext.cursorControl->setPosition(x, y);
        frame();
        return hoveredBodyObject();
    }
};

TEST_F(HoverTest, FindsTheBodyUnderTheCursorButNotUnderTheInterfaceAndLeavesItsLight) {
    GameObject* sun = object("Sun_Volume");
    // The NULL driver's images are empty, so only buttons and texts cover the scene here.
    struct Case {
        s32 x, y;
        bool hovered;
    } cases[] = {{400, 300, true},
                 {400, 46, true},
                 {46, 35, false} /* Help */,
                 {20, 229, false} /* Z */,
                 {780, 229, false} /* 1 */,
                 {31, 300, true},
                 {100, 580, false} /* distance */,
                 {400, 590, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(hoverAt(c.x, c.y), c.hovered ? sun : nullptr) << c.x << "," << c.y;
        EXPECT_EQ(emissive(sun), black) << c.x << "," << c.y;
    }
}

TEST_F(HoverTest, ResetsEveryEmissiveColourEachFrame) {
    GameObject* earth = object("Earth");
    earth->node->getMaterial(0).EmissiveColor = video::SColor(255, 200, 0, 0);
    hoverAt(400, 300);
    EXPECT_EQ(emissive(earth), black);
}

TEST_F(HoverTest, NothingIsHighlightedInMouseLookOrUnderADialog) {
    for (bool* flag : {&cameraRig.mouseLook, &viewerState.dialogOpen}) {
        *flag = true;
        EXPECT_EQ(hoverAt(400, 300), nullptr);
        EXPECT_EQ(emissive(object("Sun_Volume")), black);
        *flag = false;
    }
}

TEST_F(HoverTest, ClickOnTheHighlightedObjectShowsItsDescription) {
    hoverAt(400, 300);
    click(root()); // a click in the middle of the window, on the Sun
    EXPECT_TRUE(viewerState.dialogOpen);
    EXPECT_EQ(messageCaption(), L"Sun");
    EXPECT_EQ(messageText(), L"The star at the centre.");
    closeMessageBox();
    EXPECT_FALSE(viewerState.dialogOpen);
    EXPECT_EQ(messageBox(), nullptr);

    // In mouse look a click steers the camera instead.
    hoverAt(400, 300);
    cameraRig.mouseLook = true;
    click(root());
    EXPECT_EQ(messageBox(), nullptr);
}

TEST_F(ViewerTest, FadeInHidesTheFaderAndFadeOutEndsTheLoop) {
    EXPECT_TRUE(viewerState.fadeInStarted);
    EXPECT_FALSE(viewerState.fader->isVisible());
    pressKey(KEY_KEY_5); // the fade keeps its real second whatever the time speed
    pressKey(KEY_ESCAPE);
    EXPECT_TRUE(frameAfter(999));
    viewerState.dateText->setText(L"unchanged");
    EXPECT_FALSE(frameAfter(2));
    // The last frame ends before any read-out is written.
    EXPECT_STREQ(viewerState.dateText->getText(), L"unchanged");
}
