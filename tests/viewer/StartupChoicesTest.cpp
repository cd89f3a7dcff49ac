// The command line's camera choice by title, as the Camera dialog numbers its entries.
#include "viewer/StartupChoices.h"
#include "nav/CameraRig.h"
#include "support/TestEngine.h"
#include "viewer/ViewerFixture.h"
#include "viewer/ViewerState.h"

using namespace irr;

namespace {

TEST_F(ViewerTest, CameraTitlesChooseTheDialogsEntriesInAnyLetterCase) {
    // Listed: Sun (1), Earth (2), help (3), Lost (4); "Help" and "Milky Way" are not.
    EXPECT_EQ(2, listedPositionOfTitle("earth"));
    EXPECT_EQ(3, listedPositionOfTitle("HELP"));
    EXPECT_EQ(0, listedPositionOfTitle("Milky Way"));
    EXPECT_EQ(0, listedPositionOfTitle("Ear"));
    EXPECT_TRUE(chooseCameraTitles("Earth", "sun"));
    EXPECT_EQ(2, cameraRig.lookFromIndex);
    EXPECT_EQ(1, cameraRig.lookAtIndex);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(chooseCameraTitles("Earth", "Vulcan"));
    EXPECT_EQ("orbivane: --look-at \"Vulcan\" names no body; the titles are: Sun, Earth, help, "
              "Lost\n",
              testing::internal::GetCapturedStderr());
    EXPECT_EQ(2, cameraRig.lookFromIndex) << "a refused choice changes nothing";
    EXPECT_EQ(1, cameraRig.lookAtIndex);
    EXPECT_TRUE(chooseCameraTitles("", ""));
    EXPECT_EQ(0, cameraRig.lookFromIndex);
}

} // namespace
