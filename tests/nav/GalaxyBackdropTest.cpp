// The inside view's sky leaves with the galaxy view and comes back with the solar system.
#include "nav/CameraRig.h"
#include "objects/StarSky.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace irr;

TEST(GalaxyBackdrop, SkyHiddenFromOutsideTheGalaxyAndBackWithItsClearing) {
    TestEngine engine;
    resetCameraRig();
    scene::ISceneManager* smgr = appContext.smgr;
    scene::ISceneNode* box =
        smgr->addSkyBoxSceneNode(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, -1);
    scene::ISceneNode* dome = smgr->addSkyDomeSceneNode(nullptr);
    scene::ISceneNode* stars = addStarSky(smgr, StarCatalogue());
    // A sky box covers the background, so the map reader turned the clearing off.
    appContext.clearBackBuffer = false;
    const video::SColor insideColour = appContext.clearColor;
    cameraRig.viewerCamera = smgr->addCameraSceneNode();
    cameraRig.galaxyCamera = smgr->addCameraSceneNode();

    toggleGalaxyView();
    EXPECT_EQ(smgr->getActiveCamera(), cameraRig.galaxyCamera);
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(dome->isVisible());
    EXPECT_FALSE(stars->isVisible());
    // Without the sky the window must be cleared, to the black round the galaxy.
    EXPECT_TRUE(appContext.clearBackBuffer);
    EXPECT_EQ(appContext.clearColor, video::SColor(255, 0, 0, 0));

    toggleGalaxyView();
    EXPECT_EQ(smgr->getActiveCamera(), cameraRig.viewerCamera);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(dome->isVisible());
    EXPECT_TRUE(stars->isVisible());
    EXPECT_FALSE(appContext.clearBackBuffer);
    EXPECT_EQ(appContext.clearColor, insideColour);
    resetCameraRig();
}

TEST(GalaxyBackdrop, SceneWithoutSkyKeepsItsClearing) {
    TestEngine engine;
    resetCameraRig();
    const bool clearing = appContext.clearBackBuffer;
    const video::SColor colour = appContext.clearColor;
    cameraRig.viewerCamera = appContext.smgr->addCameraSceneNode();
    cameraRig.galaxyCamera = appContext.smgr->addCameraSceneNode();
    for (int toggle = 0; toggle < 2; ++toggle) {
        toggleGalaxyView();
        EXPECT_EQ(appContext.clearBackBuffer, clearing) << toggle;
        EXPECT_EQ(appContext.clearColor, colour) << toggle;
    }
    resetCameraRig();
}
