// Go to, following, orbiting, zooming, the home view, riding and free flight in the running
// viewer, with the navigation's real-time clock stepped by the frames.
#include "base/AppContext.h"
#include "map/GameObject.h"
#include "nav/BodyCatalog.h"
#include "nav/CameraLimits.h"
#include "nav/CameraRig.h"
#include "nav/NavCamera.h"
#include "nav/NavFixture.h"
#include "nav/NavPanel.h"
#include "nav/NavState.h"
#include "nav/Navigation.h"
#include "support/UserInput.h"
#include "viewer/Commands.h"
#include "viewer/ViewerCommands.h"
#include "viewer/ViewerState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace irr;

namespace {

double distanceTo(const char* name) {
    const int index = NavTest::bodyIndexOf(name);
    return toVec3d(cameraRig.viewerCamera->getAbsolutePosition())
        .getDistanceFrom(bodyCentre(bodies()[index]));
}

// A body's map of a given width: the NULL driver's own textures have no size.
class SizedTexture : public video::ITexture {
  public:
    explicit SizedTexture(u32 width) : ITexture("map"), size(width, width / 2) {}
    void* lock(video::E_TEXTURE_LOCK_MODE, u32) override { return nullptr; }
    void unlock() override {}
    const core::dimension2d<u32>& getOriginalSize() const override { return size; }
    const core::dimension2d<u32>& getSize() const override { return size; }
    video::E_DRIVER_TYPE getDriverType() const override { return video::EDT_NULL; }
    video::ECOLOR_FORMAT getColorFormat() const override { return video::ECF_A8R8G8B8; }
    u32 getPitch() const override { return size.Width * 4; }
    void regenerateMipMapLevels(void*) override {}

  private:
    core::dimension2d<u32> size;
};

} // namespace

class GoToTest : public NavTest {
  protected:
    // How far mouse look's flight takes the camera in one 16 ms frame with W held, from a place.
    double flownInOneFrame(const core::vector3df& position, const core::vector3df& target) {
        place(position, target);
        const core::vector3df before = cameraRig.viewerCamera->getPosition();
        postKey(KEY_KEY_W, true);
        framesFor(16);
        postKey(KEY_KEY_W, false);
        return cameraRig.viewerCamera->getPosition().getDistanceFrom(before);
    }

    // Earth (radius 5) selected and reached: the camera follows it 25 units away.
    void arriveAtEarth() {
        nav.selected = bodyIndex("Earth");
        pressKey(KEY_KEY_G);
        framesFor(4500);
        ASSERT_EQ(nav.mode, CameraMode::following);
    }
};

TEST_F(GoToTest, FliesToTheSelectedBodyAndKeepsItCentredAtFiveRadii) {
    nav.selected = bodyIndex("Earth");
    pressKey(KEY_KEY_G);
    EXPECT_EQ(nav.mode, CameraMode::flying);
    EXPECT_GE(nav.plan.duration, 1.0);
    EXPECT_LE(nav.plan.duration, 4.0);
    framesFor(static_cast<u32>(nav.plan.duration * 1000) - 100);
    EXPECT_EQ(nav.mode, CameraMode::flying);
    EXPECT_TRUE(navigationBusy()) << "a flight is drawn at the full frame rate";
    framesFor(200);
    EXPECT_EQ(nav.mode, CameraMode::following);
    EXPECT_FALSE(navigationBusy());
    EXPECT_NEAR(distanceTo("Earth"), 25.0, 0.01);
    EXPECT_LT(offCentre("Earth"), 1.0f);
    // The Sun lies behind the camera, within 45 degrees: the lit side faces it.
    const Vec3d toCamera =
        toVec3d(cameraRig.viewerCamera->getAbsolutePosition()) - Vec3d(0, 0, 300);
    EXPECT_LE(angleBetween(toCamera, Vec3d(0, 0, -300)) * degreesPerRadian, 45.0 + 1e-3);
}

TEST_F(GoToTest, GAndGoToFlyFromADescriptionClosingIt) {
    place(core::vector3df(-25, 0, 0), core::vector3df(0, 0, 0));
    const std::function<void()> byKey = [this] { pressKey(KEY_KEY_G); };
    const std::function<void()> byButton = [this] { clickId(commandButtonId("camera.goto")); };
    for (const auto& goTo : {byKey, byButton}) {
        clickAt(400, 300); // the Sun: selected, its description open
        ASSERT_NE(messageBox(), nullptr);
        goTo();
        EXPECT_EQ(messageBox(), nullptr);
        EXPECT_FALSE(viewerState.dialogOpen);
        EXPECT_EQ(nav.mode, CameraMode::flying);
        EXPECT_EQ(nav.target, bodyIndex("Sun_Volume"));
        pressKey(KEY_KEY_H); // another key ends the flight for the next round
    }
    // Other keys still wait for the box.
    clickAt(400, 300);
    EXPECT_FALSE(keyDownResult(KEY_KEY_H));
    EXPECT_NE(messageBox(), nullptr);
}

TEST_F(GoToTest, FollowsAFastBodyWithinAPixelEveryFrame) {
    arriveAtEarth();
    // Earth on a circle of 300 round the Sun at about 6 degrees a frame, far faster than 30 days
    // a second moves any planet.
    scene::ISceneNodeAnimator* orbit =
        appContext.smgr->createFlyCircleAnimator(core::vector3df(0, 0, 0), 300.0f, 0.001f);
    object("Earth")->node->addAnimator(orbit);
    orbit->drop();
    for (int i = 0; i < 30; ++i) {
        frameAfter(100);
        EXPECT_LT(offCentre("Earth"), 1.0f) << i;
        EXPECT_NEAR(distanceTo("Earth"), 25.0, 0.01) << i;
    }
}

TEST_F(GoToTest, GAgainGoesTenTimesCloserButNeverInside) {
    arriveAtEarth();
    pressKey(KEY_KEY_G);
    framesFor(4500);
    EXPECT_NEAR(distanceTo("Earth"), 6.0, 0.01); // 2.5 would be inside: 1.2 radii
    pressKey(KEY_KEY_G);
    EXPECT_EQ(nav.mode, CameraMode::following);
    EXPECT_EQ(nav.hint, core::stringw(L"As close as the camera goes"));
}

TEST_F(GoToTest, GoToWidensANarrowedFieldBackToTheStartUpOne) {
    // Narrowed through a telescope, a body flown to would fill the window with a blur; a field
    // widened by hand stays as the user chose it.
    const double startup = fieldOfViewDegrees();
    struct Case {
        int zoomSteps;
        double afterGoTo;
    } cases[] = {{10, startup}, {-2, startup * 1.25 * 1.25}};
    for (const Case& c : cases) {
        zoomFieldOfView(c.zoomSteps);
        nav.selected = bodyIndex("Earth");
        pressKey(KEY_KEY_G);
        EXPECT_NEAR(fieldOfViewDegrees(), std::min(90.0, c.afterGoTo), 1e-3) << c.zoomSteps;
        zoomFieldOfView(-c.zoomSteps);
    }
}

TEST_F(GoToTest, NothingSelectedGivesAHintAndNoFlight) {
    const core::vector3df before = cameraRig.viewerCamera->getPosition();
    pressKey(KEY_KEY_G);
    EXPECT_FALSE(nav.hint.empty());
    nav.hint = L"";
    clickId(commandButtonId("camera.goto"));
    EXPECT_FALSE(nav.hint.empty());
    framesFor(500);
    EXPECT_EQ(nav.mode, CameraMode::following); // still the home view, round the Sun
    EXPECT_EQ(cameraRig.viewerCamera->getPosition(), before);
}

TEST_F(GoToTest, AnyInputEndsAFlightWhereTheCameraIs) {
    const core::position2d<s32> empty(700, 500);
    const std::function<void()> inputs[] = {
        [this] { pressKey(KEY_KEY_Q); },
        [&] { postMouse(EMIE_RMOUSE_PRESSED_DOWN, empty); },
        [&] { postMouse(EMIE_LMOUSE_PRESSED_DOWN, empty); },
        [&] { postWheel(empty, -1.0f); },
        [this] { pressKey(KEY_KEY_3); },
    };
    for (const auto& input : inputs) {
        nav.selected = bodyIndex("Earth");
        pressKey(KEY_KEY_G);
        framesFor(300);
        ASSERT_EQ(nav.mode, CameraMode::flying);
        input();
        EXPECT_EQ(nav.mode, CameraMode::free);
        const core::vector3df stopped = cameraRig.viewerCamera->getPosition();
        frame();
        EXPECT_TRUE(cameraRig.viewerCamera->getPosition().equals(stopped, 1e-3f));
        postMouse(EMIE_LMOUSE_LEFT_UP, empty);
    }
}

TEST_F(GoToTest, TheWheelZoomsInEvenStepsBetweenTheSurfaceAndTheSceneEdge) {
    arriveAtEarth();
    const core::position2d<s32> middle(400, 300);
    postWheel(middle, 1.0f);
    EXPECT_DOUBLE_EQ(nav.zoomDistance, 20.0);
    framesFor(1000);
    EXPECT_NEAR(distanceTo("Earth"), 20.0, 0.01);
    EXPECT_LT(offCentre("Earth"), 1.0f);
    postWheel(middle, -1.0f);
    EXPECT_DOUBLE_EQ(nav.zoomDistance, 25.0);
    for (int i = 0; i < 30; ++i)
        postWheel(middle, 1.0f);
    EXPECT_DOUBLE_EQ(nav.zoomDistance, 6.0);
    for (int i = 0; i < 60; ++i)
        postWheel(middle, -1.0f);
    framesFor(2000);
    const Vec3d camera = toVec3d(cameraRig.viewerCamera->getAbsolutePosition());
    EXPECT_NEAR(camera.getLength(), sceneRadius, 1.0);
}

TEST_F(GoToTest, ADragOrTheOrbitKeysTurnTheViewRoundTheFollowedBody) {
    arriveAtEarth();
    const Vec3d before = nav.followDirection;
    dragFromTo(400, 300, 500, 300);
    framesFor(100);
    // 0.3 degrees of azimuth a pixel; the height above the ecliptic stays.
    const double turned =
        std::atan2(nav.followDirection.Z, nav.followDirection.X) - std::atan2(before.Z, before.X);
    EXPECT_NEAR(std::fabs(std::remainder(turned * degreesPerRadian, 360.0)), 30.0, 1e-6);
    EXPECT_NEAR(nav.followDirection.Y, before.Y, 1e-9);
    EXPECT_LT(offCentre("Earth"), 1.0f);
    EXPECT_NEAR(distanceTo("Earth"), 25.0, 0.01);
    EXPECT_EQ(messageBox(), nullptr); // a drag is no click
    const Vec3d dragged = nav.followDirection;
    pressKey(KEY_KEY_A);
    pressKey(KEY_PRIOR);
    EXPECT_GT(angleBetween(dragged, nav.followDirection), 0.1);
    pressKey(KEY_KEY_W);
    EXPECT_DOUBLE_EQ(nav.zoomDistance, 20.0);
}

TEST_F(GoToTest, SpaceLeavesFollowingAndHBringsBackTheStartUpViewFollowingTheSun) {
    const core::vector3df startup = cameraRig.viewerCamera->getPosition();
    arriveAtEarth();
    pressKey(KEY_SPACE);
    frame();
    EXPECT_EQ(nav.mode, CameraMode::free);
    pressKey(KEY_SPACE);
    pressKey(KEY_KEY_H);
    EXPECT_EQ(nav.mode, CameraMode::flying);
    framesFor(4500);
    EXPECT_EQ(nav.mode, CameraMode::following);
    EXPECT_EQ(nav.target, bodyIndex("Sun_Volume"));
    EXPECT_TRUE(cameraRig.viewerCamera->getPosition().equals(startup, 0.01f));
    EXPECT_LT(offCentre("Sun_Volume"), 1.0f);
}

// The home view turned the camera in place on a drag, and the solar system left the window.
TEST_F(GoToTest, InTheHomeViewADragTurnsRoundTheSunAndTheWheelZooms) {
    for (int home = 0; home < 2; ++home) { // at start-up, and after H from elsewhere
        if (home == 1) {
            arriveAtEarth();
            pressKey(KEY_KEY_H);
            framesFor(4500);
        }
        const Vec3d before = toVec3d(cameraRig.viewerCamera->getPosition());
        dragFromTo(500, 400, 400, 350);
        framesFor(100);
        const Vec3d after = toVec3d(cameraRig.viewerCamera->getPosition());
        EXPECT_GT(angleBetween(before, after) * degreesPerRadian, 20.0) << home;
        EXPECT_NEAR(distanceTo("Sun_Volume"), startupDistance, 0.01) << home;
        EXPECT_LT(offCentre("Sun_Volume"), 1.0f) << home;
        postWheel(core::position2d<s32>(400, 300), 1.0f);
        framesFor(1000);
        EXPECT_NEAR(distanceTo("Sun_Volume"), startupDistance / zoomRatio, 0.1) << home;
        EXPECT_LT(offCentre("Sun_Volume"), 1.0f) << home;
    }
}

TEST_F(GoToTest, TheCameraDialogLeavesFollowingAndTheWheelMovesTheRide) {
    arriveAtEarth();
    cameraRig.lookFromIndex = 2; // Earth
    cameraRig.lookAtIndex = 1;   // the Sun
    frame();
    EXPECT_EQ(nav.mode, CameraMode::free);
    const double riding = distanceTo("Sun_Volume");
    EXPECT_NEAR(riding, 300.0, 0.01);
    postWheel(core::position2d<s32>(700, 500), 1.0f);
    frame();
    EXPECT_LT(distanceTo("Sun_Volume"), riding - 1.0);
    pressKey(KEY_KEY_S);
    pressKey(KEY_KEY_S);
    frame();
    EXPECT_GT(distanceTo("Sun_Volume"), riding);
}

TEST_F(GoToTest, FreeFlightSlowsNearABodyAndTheActiveSpeedButtonShows) {
    toggleMouseLook();
    frame();
    const core::vector3df home = cameraRig.viewerCamera->getPosition();
    const core::vector3df sun(0, 0, 0);
    const double far = flownInOneFrame(home, sun);
    const core::vector3df nearEarth(0, 0, 285), earth(0, 0, 300);
    const double near = flownInOneFrame(nearEarth, earth);
    EXPECT_GT(near, 0.0);
    EXPECT_LT(near * 20.0, far);
    pressKey(KEY_KEY_C);
    frame();
    EXPECT_NEAR(flownInOneFrame(nearEarth, earth) / near, 10.0, 0.01);
    struct Case {
        s32 id;
        bool pressed;
    } buttons[] = {{commandButtonId("camera.slow"), false},
                   {commandButtonId("camera.medium"), false},
                   {commandButtonId("camera.fast"), true}};
    for (const Case& c : buttons)
        EXPECT_EQ(static_cast<gui::IGUIButton*>(element(c.id))->isPressed(), c.pressed) << c.id;
}

TEST_F(GoToTest, AMovementKeyLetGoWhileADialogIsOpenStillStopsTheFlight) {
    toggleMouseLook();
    frame();
    postKey(KEY_KEY_W, true);
    framesFor(32);
    EXPECT_TRUE(navigationBusy()); // the flight needs every frame
    viewerState.dialogOpen = true;
    postKey(KEY_KEY_W, false);
    viewerState.dialogOpen = false;
    const core::vector3df stopped = cameraRig.viewerCamera->getPosition();
    framesFor(100);
    EXPECT_EQ(cameraRig.viewerCamera->getPosition(), stopped);
}

TEST_F(GoToTest, FreeFlightNeverEntersABody) {
    toggleMouseLook();
    place(core::vector3df(0, 0, 298), core::vector3df(0, 0, 400));
    frame();
    EXPECT_GE(distanceTo("Earth"), 5.0);
    toggleMouseLook();
    for (int i = 0; i < 20; ++i)
        postWheel(core::position2d<s32>(700, 500), 1.0f);
    frame();
    EXPECT_GE(distanceTo("Earth"), 5.0);
}

// Phobos: G twice put the camera inside it, or its near side beyond the near plane.
TEST_F(GoToTest, NoGoToOrWheelEndsInsideABodysShapeNorCutsItOpen) {
    // Earth drawn as a cube: its corners lie 5 * sqrt(3) from its centre, beyond its half size.
    scene::ISceneNode* billboard = object("Earth")->node;
    scene::IMeshSceneNode* cube =
        appContext.smgr->addCubeSceneNode(10.0f, nullptr, -1, billboard->getPosition());
    object("Earth")->node = cube;
    const double corner = 5.0 * std::sqrt(3.0);
    EXPECT_NEAR(bodyRadius(bodies()[bodyIndex("Earth")]), corner, 1e-5);
    struct Case {
        u32 texels;
        double closest;
    } cases[] = {
        {0, closestRadii * corner},
        // 600 pixels high at 72 degrees: 412.9 pixels per unit at unit distance.
        {256, corner * (1.0 + 412.9 * 6.2831853 / 256 / sharpTexelPixels)},
    };
    for (const Case& c : cases) {
        SizedTexture map(c.texels);
        cube->setMaterialTexture(0, c.texels ? &map : nullptr);
        place(core::vector3df(0, 0, 100), core::vector3df(0, 0, 300));
        nav.selected = bodyIndex("Earth");
        for (int i = 0; i < 3; ++i) {
            pressKey(KEY_KEY_G);
            framesFor(4500);
        }
        EXPECT_NEAR(distanceTo("Earth"), c.closest, 0.01 * corner) << c.texels;
        for (int i = 0; i < 10; ++i)
            postWheel(core::position2d<s32>(400, 300), 1.0f);
        framesFor(1000);
        EXPECT_NEAR(distanceTo("Earth"), c.closest, 0.01 * corner) << c.texels;
        EXPECT_LT(cameraRig.viewerCamera->getNearValue(), distanceTo("Earth") - corner);
    }
    cube->setMaterialTexture(0, nullptr);
    // In free flight the near plane comes down with the surface.
    toggleMouseLook();
    place(core::vector3df(0, 0, 300 - 9.0f), core::vector3df(0, 0, 300));
    frame();
    EXPECT_LT(cameraRig.viewerCamera->getNearValue(), distanceTo("Earth") - corner);
    object("Earth")->node = billboard;
}

TEST_F(GoToTest, AFlightFromStraightAboveEndsOffThePole) {
    place(core::vector3df(0.5f, 400, 0), core::vector3df(0, 0, 0));
    nav.selected = bodyIndex("Sun_Volume");
    pressKey(KEY_KEY_G);
    framesFor(4500);
    ASSERT_EQ(nav.mode, CameraMode::following);
    EXPECT_LE(std::asin(nav.followDirection.Y) * degreesPerRadian, 85.0 + 1e-6);
    EXPECT_NEAR(distanceTo("Sun_Volume"), 100.0, 0.01);
    EXPECT_LT(offCentre("Sun_Volume"), 1.0f);
}
