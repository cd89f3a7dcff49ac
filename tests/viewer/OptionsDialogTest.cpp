// The Options dialog: preset from "config.dat", the video mode list, saving and cancelling.
#include "base/AppContext.h"
#include "base/VideoModes.h"
#include "motion/LightTime.h"
#include "viewer/Commands.h"
#include "viewer/ElementIds.h"
#include "viewer/VideoModeTable.h"
#include "viewer/ViewerFixture.h"
#include "viewer/ViewerState.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

using namespace irr;

namespace {

const char* const savedByDefault = "drivertype opengl\r\nwidth 800\r\nheight 600\r\nbitsperpixel "
                                   "32\r\nfullscreen 0\r\nantialias 0\r\nvsync 1\r\n"
                                   "backgroundrendering 0\r\nscreenshotquality 100\r\n";

} // namespace

TEST(VideoModeTable, ListsModesOfAtLeast800x600x16AndSelectsTheConfiguredOne) {
    const VideoModeRecord running{640, 480, 24};
    struct Case {
        const char* what;
        std::vector<VideoModeRecord> offered;
        VideoModeRecord configured;
        std::vector<VideoModeRecord> listed;
        int selected;
    } cases[] = {
        {"filter",
         {{640, 480, 32}, {800, 600, 16}, {800, 600, 8}, {1024, 768, 32}, {799, 600, 32}},
         {1024, 768, 32},
         {{800, 600, 16}, {1024, 768, 32}},
         1},
        {"configured mode not offered",
         {{800, 600, 32}, {1024, 768, 32}},
         {1280, 720, 32},
         {{800, 600, 32}, {1024, 768, 32}},
         0},
        {"a later equal mode wins",
         {{1024, 768, 32}, {800, 600, 32}, {1024, 768, 32}},
         {1024, 768, 32},
         {{1024, 768, 32}, {800, 600, 32}, {1024, 768, 32}},
         2},
        {"no modes: the running one", {}, {1024, 768, 32}, {running}, 0},
        {"none qualifies: the running one", {{640, 480, 32}}, {640, 480, 32}, {running}, 0},
    };
    for (const Case& c : cases) {
        int selected = fillVideoModeTable(c.offered, c.configured, running);
        EXPECT_EQ(selected, c.selected) << c.what;
        ASSERT_EQ(videoModeCount, static_cast<int>(c.listed.size())) << c.what;
        for (int k = 0; k < videoModeCount; ++k) {
            EXPECT_EQ(videoModes[k].width, c.listed[k].width) << c.what;
            EXPECT_EQ(videoModes[k].height, c.listed[k].height) << c.what;
            EXPECT_EQ(videoModes[k].depth, c.listed[k].depth) << c.what;
        }
    }
    EXPECT_EQ(std::wstring(videoModeText({1024, 768, 32}).c_str()), L"1024 x 768 x 32");
}

TEST(VideoModeTable, UsualWindowSizesThatFitTheDesktopFollowTheOfferedModes) {
    // A virtual display offering only its own size, 1366 x 768 at 24 bits.
    const std::vector<VideoModeRecord> modes =
        withUsualWindowSizes({{1366, 768, 24}, {1024, 768, 24}}, {1366, 768, 24});
    const std::vector<std::pair<int, int>> expected = {
        {1366, 768}, {1024, 768}, {800, 600}, {1280, 720}};
    ASSERT_EQ(modes.size(), expected.size());
    for (size_t k = 0; k < modes.size(); ++k) {
        EXPECT_EQ(std::make_pair(modes[k].width, modes[k].height), expected[k]) << k;
        EXPECT_EQ(modes[k].depth, 24);
    }
}

TEST(VideoModeTable, KeepsTheFirst1024Modes) {
    std::vector<VideoModeRecord> offered;
    for (int i = 0; i < 1500; ++i)
        offered.push_back({800 + i, 600, 32});
    EXPECT_EQ(fillVideoModeTable(offered, {800 + 1400, 600, 32}, {800, 600, 32}), 0);
    EXPECT_EQ(videoModeCount, maxVideoModes);
    EXPECT_EQ(videoModes[maxVideoModes - 1].width, 800 + maxVideoModes - 1);
}

class OptionsDialogTest : public ViewerTest {
  protected:
    gui::IGUIElement* window() const { return element(idOptionsWindow); }
    gui::IGUIElement* control(s32 id) const { return window()->getElementFromId(id, false); }
    gui::IGUIComboBox* combo(s32 id) const { return static_cast<gui::IGUIComboBox*>(control(id)); }
    gui::IGUICheckBox* check(s32 id) const { return static_cast<gui::IGUICheckBox*>(control(id)); }
    gui::IGUIScrollBar* bar() const {
        return static_cast<gui::IGUIScrollBar*>(control(idQualityScrollBar));
    }
    std::wstring qualityLabel() const { return control(idQualityLabel)->getText(); }
    // A click on the scroll bar's right arrow, at its right end.
    void clickBarRightArrow() {
        core::rect<s32> area = bar()->getAbsolutePosition();
        gui::IGUIElement* arrow = root()->getElementFromPoint(
            core::position2d<s32>(area.LowerRightCorner.X - 3, area.getCenter().Y));
        click(arrow);
    }
    void open(const std::string& config) {
        writeTextFile(workDir + "/config.dat", config);
        clickId(commandButtonId("app.options"));
        ASSERT_NE(window(), nullptr);
    }
};

TEST_F(OptionsDialogTest, PresetsTheControlsFromTheFile) {
    open("drivertype direct3d9\nfullscreen 1\nantialias 1\nvsync 0\nbackgroundrendering 1\n"
         "screenshotquality 75\n");
    EXPECT_TRUE(viewerState.dialogOpen);
    EXPECT_EQ(window()->getAbsolutePosition(), core::rect<s32>(138, 130, 636, 470));
    EXPECT_STREQ(window()->getText(), L"Options");
    EXPECT_EQ(static_cast<gui::IGUIWindow*>(window())->getCloseButton()->getParent(), nullptr);
    // Only the renderers this engine build can start; Direct3D 9 is not one of them on Linux.
    ASSERT_FALSE(IrrlichtDevice::isDriverSupported(video::EDT_DIRECT3D9));
    ASSERT_EQ(combo(idDriverCombo)->getItemCount(), 1u);
    EXPECT_STREQ(combo(idDriverCombo)->getItem(0), L"OpenGL");
    EXPECT_EQ(combo(idDriverCombo)->getSelected(), 0);
    // The NULL device lists no modes: the running one is offered.
    ASSERT_EQ(combo(idResolutionCombo)->getItemCount(), 1u);
    EXPECT_STREQ(combo(idResolutionCombo)->getItem(0), L"800 x 600 x 32");
    EXPECT_EQ(combo(idResolutionCombo)->getSelected(), 0);
    EXPECT_TRUE(check(idFullscreenCheck)->isChecked());
    EXPECT_TRUE(check(idAntialiasCheck)->isChecked());
    EXPECT_FALSE(check(idVsyncCheck)->isChecked());
    EXPECT_TRUE(check(idBackgroundCheck)->isChecked());
    EXPECT_EQ(bar()->getMax(), 99);
    EXPECT_EQ(bar()->getPos(), 74);
    EXPECT_EQ(qualityLabel(), L"Use Screenshot Quality: 75%");
    EXPECT_STREQ(control(idDialogConfirm)->getToolTipText().c_str(), L"Save changes to disk");
}

TEST_F(OptionsDialogTest, RendererOtherThanDirect3DShowsAsOpenGLAndMissingFileGivesDefaults) {
    for (const char* config : {"drivertype software\n", "drivertype null\n", ""}) {
        open(config);
        EXPECT_EQ(combo(idDriverCombo)->getSelected(), 0) << config;
        EXPECT_EQ(bar()->getPos(), 99);
        EXPECT_TRUE(check(idVsyncCheck)->isChecked());
        click(control(idDialogCancel));
    }
}

TEST_F(OptionsDialogTest, ScrollBarUpdatesTheQualityLabelOnly) {
    open("screenshotquality 99\n");
    clickBarRightArrow();
    EXPECT_EQ(bar()->getPos(), 99);
    EXPECT_EQ(qualityLabel(), L"Use Screenshot Quality: 100%");
    EXPECT_EQ(appContext.screenshotQuality, 100u);
    EXPECT_TRUE(viewerState.dialogOpen);
}

TEST_F(OptionsDialogTest, SaveWritesTheNineLinesAndAppliesTwoSettingsAtOnce) {
    appContext.width = 1024; // the running mode is the one listed on the NULL device
    appContext.height = 768;
    open("drivertype direct3d9\r\n");
    check(idVsyncCheck)->setChecked(true);
    check(idBackgroundCheck)->setChecked(true);
    bar()->setPos(64);
    clickBarRightArrow(); // one small step of 10
    EXPECT_EQ(qualityLabel(), L"Use Screenshot Quality: 75%");
    click(control(idDialogConfirm));
    EXPECT_EQ(readTextFile(workDir + "/config.dat"),
              "drivertype opengl\r\nwidth 1024\r\nheight 768\r\nbitsperpixel 32\r\n"
              "fullscreen 0\r\nantialias 0\r\nvsync 1\r\nbackgroundrendering 1\r\n"
              "screenshotquality 75\r\n");
    EXPECT_TRUE(appContext.backgroundRendering);
    EXPECT_EQ(appContext.screenshotQuality, 75u);
    EXPECT_EQ(appContext.driverType, video::EDT_OPENGL); // the rest waits for a restart
    EXPECT_FALSE(viewerState.dialogOpen);
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(messageBox(), nullptr);
}

// The NULL renderer has no shaders: the box says shadows are off and cannot be ticked, and a save
// keeps the file's setting for a renderer that can.
TEST_F(OptionsDialogTest, WithoutShadersTheShadowsBoxIsOffAndKeepsTheFilesSetting) {
    for (const char* config : {"shadows 0\r\n", ""}) {
        open(config);
        auto* box = check(idShadowsCheck);
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isChecked());
        EXPECT_FALSE(box->isEnabled());
        EXPECT_STREQ(box->getText(), L"Shadows off (no shaders)");
        appContext.shadows = *config == '\0';
        click(control(idDialogConfirm));
        const bool written =
            readTextFile(workDir + "/config.dat").find("shadows 0") != std::string::npos;
        EXPECT_EQ(*config != '\0', written) << config;
    }
}

// The light time's box follows the file, and a save applies it at once and writes it only off.
TEST_F(OptionsDialogTest, TheLightTimeBoxTurnsItOffAtOnceAndWritesItOnlyOff) {
    open("lighttime 0\r\n");
    ASSERT_NE(check(idLightTimeCheck), nullptr);
    EXPECT_FALSE(check(idLightTimeCheck)->isChecked());
    check(idLightTimeCheck)->setChecked(true);
    click(control(idDialogConfirm));
    EXPECT_TRUE(lightTimeOn());
    EXPECT_EQ(std::string::npos, readTextFile(workDir + "/config.dat").find("lighttime"));
    open("");
    EXPECT_TRUE(check(idLightTimeCheck)->isChecked());
    check(idLightTimeCheck)->setChecked(false);
    click(control(idDialogConfirm));
    EXPECT_FALSE(lightTimeOn());
    EXPECT_FALSE(appContext.lightTime);
    EXPECT_NE(std::string::npos, readTextFile(workDir + "/config.dat").find("lighttime 0"));
    setLightTimeOn(true);
    appContext.lightTime = true;
}

TEST_F(OptionsDialogTest, CancelChangesNeitherTheFileNorTheRunningSettings) {
    const std::string config = "screenshotquality 40\n";
    open(config);
    check(idBackgroundCheck)->setChecked(true);
    clickBarRightArrow();
    click(control(idDialogCancel));
    EXPECT_EQ(readTextFile(workDir + "/config.dat"), config);
    EXPECT_FALSE(appContext.backgroundRendering);
    EXPECT_EQ(appContext.screenshotQuality, 100u);
    EXPECT_FALSE(viewerState.dialogOpen);
    // Opened again, it shows the file's values, not the cancelled changes.
    clickId(commandButtonId("app.options"));
    EXPECT_FALSE(check(idBackgroundCheck)->isChecked());
    EXPECT_EQ(bar()->getPos(), 39);
}

TEST_F(OptionsDialogTest, FailedSaveIsReportedAndChangesNothing) {
    open("screenshotquality 40\n");
    // A folder where the temporary file would go makes the save fail, even for root.
    ASSERT_EQ(mkdir((workDir + "/config.dat.tmp").c_str(), 0755), 0);
    check(idBackgroundCheck)->setChecked(true);
    click(control(idDialogConfirm));
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(messageCaption(), L"Options");
    std::string path = workDir + "/config.dat";
    EXPECT_EQ(messageText(),
              L"Error saving settings to\n" + std::wstring(path.begin(), path.end()));
    EXPECT_TRUE(viewerState.dialogOpen);
    EXPECT_FALSE(appContext.backgroundRendering);
    EXPECT_EQ(appContext.screenshotQuality, 100u);
    EXPECT_EQ(readTextFile(path), "screenshotquality 40\n");
    closeMessageBox();
    EXPECT_FALSE(viewerState.dialogOpen);
}
