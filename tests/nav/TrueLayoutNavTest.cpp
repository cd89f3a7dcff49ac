// The true layout in the running viewer on the real content: a camera just above a small moon far
// from the Sun holds its picture still (the floating origin), and the switch between the layouts
// keeps the followed body in view and leaves the overview as it was.
#include "base/AppContext.h"
#include "clock/SimClock.h"
#include "map/GameObject.h"
#include "map/ObjectLookup.h"
#include "motion/WorldLayout.h"
#include "nav/BodyCatalog.h"
#include "nav/NavCamera.h"
#include "nav/NavState.h"
#include "nav/ScreenView.h"
#include "nav/WorldFrame.h"
#include "objects/GameLightObject.h"
#include "support/ContentViewer.h"
#include "viewer/Commands.h"

#include <gtest/gtest.h>

using namespace irr;

namespace {

Vec3d cameraToBody(int body) {
    return bodyCentre(bodies()[body]) -
           toVec3d(appContext.smgr->getActiveCamera()->getAbsolutePosition());
}

} // namespace

class TrueLayoutNavTest : public ContentViewerTest {
  protected:
    static void SetUpTestSuite() { buildAt(2461391.5); } // 2026-12-17

    void TearDown() override {
        chooseTrueLayout(false, false);
        framesFor(32);
    }

    // Flies to a body and waits until the camera follows it.
    void followBody(const char* title) {
        const int body = bodyNamed(title);
        ASSERT_GE(body, 0) << title;
        goToBody(body);
        framesFor(static_cast<u32>(nav.plan.duration * 1000.0) + 100);
        ASSERT_EQ(nav.mode, CameraMode::following) << title;
    }
};

// Phobos is 230 million km from the Sun and Triton 4.5 billion: a float holds such a place only
// to tens or hundreds of kilometres, more than the kilometre the camera stands off Phobos.
TEST_F(TrueLayoutNavTest, TheCameraBesideASmallMoonFarOutHoldsThePictureStill) {
    const struct {
        const char* moon;
        double aboveSurfaceKm;
    } cases[] = {{"Phobos", 1.0}, {"Triton", 1000.0}};
    chooseTrueLayout(true, false);
    for (const auto& c : cases) {
        followBody(c.moon);
        const int body = bodyNamed(c.moon);
        nav.followDistance = nav.zoomDistance =
            bodyRadius(bodies()[body]) + c.aboveSurfaceKm / kmPerTrueUnit;
        const double pixel = nav.followDistance / currentView().focalPixels;
        const double start = simulationClock().jdUt();
        for (int frame = 0; frame < 100; ++frame) {
            simulationClock().setJdUt(start + frame * 10.0 / 86400.0); // 10 s a frame
            framesFor(16);
            const Vec3d wanted = nav.followDirection * -nav.followDistance;
            EXPECT_LT(cameraToBody(body).getDistanceFrom(wanted), pixel)
                << c.moon << " frame " << frame;
        }
        simulationClock().setJdUt(start);
    }
}

TEST_F(TrueLayoutNavTest, TheSwitchKeepsTheFollowedBodyInViewAndTheOverviewAsItWas) {
    followBody("Saturn");
    const int saturn = bodyNamed("Saturn"), earth = bodyNamed("Earth");
    const Vec3d earthBefore = bodyCentre(bodies()[earth]);
    const double radiusBefore = bodyRadius(bodies()[saturn]);
    const double pixelsBefore = radiusBefore / cameraToBody(saturn).getLength();
    runCommand("view.layout");
    for (int frame = 0; frame < 160; ++frame) {
        framesFor(16);
        const double pixels = bodyRadius(bodies()[saturn]) / cameraToBody(saturn).getLength();
        EXPECT_NEAR(1.0, pixels / pixelsBefore, 0.2) << "frame " << frame;
        Vec3d look = toVec3d(appContext.smgr->getActiveCamera()->getTarget() -
                             appContext.smgr->getActiveCamera()->getAbsolutePosition());
        EXPECT_GT(look.normalize().dotProduct(Vec3d(cameraToBody(saturn)).normalize()), 0.9999)
            << "frame " << frame;
    }
    EXPECT_EQ(1.0, worldLayout().trueShare);
    EXPECT_NEAR(58232.0, bodyRadius(bodies()[saturn]) * kmPerTrueUnit, 58232.0 * 0.02);
    runCommand("view.layout");
    framesFor(2500);
    EXPECT_EQ(0.0, worldLayout().trueShare);
    EXPECT_LT(bodyCentre(bodies()[earth]).getDistanceFrom(earthBefore), 1e-3);
    EXPECT_DOUBLE_EQ(radiusBefore, bodyRadius(bodies()[saturn]));
}

TEST_F(TrueLayoutNavTest, TheSunLightsNeptuneAsBrightlyAsTheEarthAtTrueDistances) {
    GameObject* sun = findObjectOnce("Sun_Light");
    ASSERT_NE(sun, nullptr);
    scene::ILightSceneNode* node = static_cast<GameLightObject*>(sun)->lightNode;
    const video::SLight& light = node->getLightData();
    const auto fallOff = [&](const char* title) {
        const double d = bodyCentre(bodies()[bodyNamed(title)])
                             .getDistanceFrom(toVec3d(node->getAbsolutePosition()));
        const core::vector3df& a = light.Attenuation;
        return 1.0 / (a.X + a.Y * d + a.Z * d * d);
    };
    framesFor(32);
    EXPECT_GT(fallOff("Earth") / fallOff("Neptune"), 2.0); // the overview's fall-off
    chooseTrueLayout(true, false);
    framesFor(32);
    EXPECT_NEAR(fallOff("Earth"), fallOff("Neptune"), 1e-6 * fallOff("Earth"));
}

TEST_F(TrueLayoutNavTest, BodiesAreMagnifiedInTheirPlaces) {
    chooseTrueLayout(true, false);
    framesFor(32);
    const int jupiter = bodyNamed("Jupiter");
    // The start-up view follows the Sun, which stays at the origin.
    const Vec3d place = bodyCentre(bodies()[jupiter]);
    const double radius = bodyRadius(bodies()[jupiter]);
    const double sunRadius = bodyRadius(bodies()[sunBody()]);
    for (int i = 0; i < 3; ++i)
        runCommand("view.larger");
    framesFor(32);
    EXPECT_NEAR(8.0, bodyRadius(bodies()[jupiter]) / radius, 1e-3);
    // The Sun stays as it is: enlarged it would swallow the inner planets.
    EXPECT_NEAR(1.0, bodyRadius(bodies()[sunBody()]) / sunRadius, 1e-6);
    EXPECT_LT(bodyCentre(bodies()[jupiter]).getDistanceFrom(place), 1e-3 * radius);
    for (int i = 0; i < 20; ++i)
        runCommand("view.smaller");
    framesFor(32);
    EXPECT_NEAR(1.0, bodyRadius(bodies()[jupiter]) / radius, 1e-3);
}
