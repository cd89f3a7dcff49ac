// Message boxes, screenshots and the information windows.
#include "viewer/MessageBox.h"
#include "base/AppContext.h"
#include "map/MapDescriptions.h"
#include "map/ObjectLookup.h"
#include "viewer/CommandHelp.h"
#include "viewer/Commands.h"
#include "viewer/ElementIds.h"
#include "viewer/Screenshot.h"
#include "viewer/ViewerFixture.h"
#include "viewer/ViewerState.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

using namespace irr;

namespace {

std::string narrow(const std::wstring& text) {
    return std::string(text.begin(), text.end());
}

} // namespace

TEST_F(ViewerTest, MessageBoxIsAsWideAsItsTextPlus92) {
    const wchar_t* texts[] = {L"Screenshot successfuly saved to\n/some/folder/5234100-4711.jpg",
                              L"A description line that is wider than the other one by a lot, "
                              L"twice as wide or more than twice.",
                              L"Saturn"};
    gui::IGUIFont* font = appContext.skin->getFont(gui::EGDF_DEFAULT);
    for (const wchar_t* text : texts) {
        gui::IGUIWindow* box = showMessageBox(L"Caption", text);
        EXPECT_TRUE(viewerState.dialogOpen);
        EXPECT_EQ(box->getRelativePosition().getWidth(),
                  static_cast<s32>(font->getDimension(text).Width) + 92)
            << narrow(text);
        EXPECT_EQ(messageText(), text);
        closeMessageBox();
        EXPECT_FALSE(viewerState.dialogOpen);
    }
}

TEST_F(ViewerTest, ATextTallerThanTheWindowScrollsInABoxThatFitsIt) {
    std::wstring text;
    for (int i = 0; i < 90; ++i)
        text += L"Line " + std::to_wstring(i) + L" of a long help text\n";
    text += L"The last line";
    gui::IGUIWindow* box = showMessageBox(L"Help", text.c_str());
    const core::rect<s32> screen(0, 0, appContext.width, appContext.height);
    const core::rect<s32> outer = box->getAbsolutePosition();
    EXPECT_TRUE(screen.isRectCollided(outer));
    EXPECT_GE(outer.UpperLeftCorner.Y, 0); // the title bar can be reached
    EXPECT_LE(outer.LowerRightCorner.Y, appContext.height);
    gui::IGUIElement* bar = box->getElementFromId(idMessageScrollBar, false);
    ASSERT_NE(bar, nullptr);
    EXPECT_GT(static_cast<gui::IGUIScrollBar*>(bar)->getMax(), 0);
    EXPECT_EQ(messageText(), text);
    // The bar moved, the text follows inside its frame, which clips it.
    gui::IGUIElement* clip = box->getElementFromId(idMessageScrollBar + 1, false);
    ASSERT_NE(clip, nullptr);
    gui::IGUIElement* inner = *clip->getChildren().begin();
    static_cast<gui::IGUIScrollBar*>(bar)->setPos(120);
    SEvent moved{};
    moved.EventType = EET_GUI_EVENT;
    moved.GUIEvent.Caller = bar;
    moved.GUIEvent.EventType = gui::EGET_SCROLL_BAR_CHANGED;
    appContext.device->postEventFromUser(moved);
    EXPECT_EQ(inner->getRelativePosition().UpperLeftCorner.Y, -120);
    EXPECT_LE(clip->getAbsolutePosition().LowerRightCorner.Y, outer.LowerRightCorner.Y);
    // Close sits inside the box, below the frame, and closes it.
    for (gui::IGUIElement* child : box->getChildren())
        if (child->getType() == gui::EGUIET_BUTTON && std::wstring(child->getText()) == L"Close") {
            EXPECT_TRUE(outer.isPointInside(child->getAbsolutePosition().UpperLeftCorner));
            EXPECT_TRUE(outer.isPointInside(child->getAbsolutePosition().LowerRightCorner));
            EXPECT_GE(child->getAbsolutePosition().UpperLeftCorner.Y,
                      clip->getAbsolutePosition().LowerRightCorner.Y);
        }
    closeMessageBox();
    EXPECT_FALSE(viewerState.dialogOpen);
    EXPECT_EQ(messageBox(), nullptr);
}

TEST(ScreenshotReport, NamesTheFile) {
    EXPECT_EQ(std::wstring(screenshotReport(true, "/a/1-2345.jpg").c_str()),
              L"Screenshot successfuly saved to\n/a/1-2345.jpg");
    EXPECT_EQ(std::wstring(screenshotReport(false, "/a/1-2345.jpg").c_str()),
              L"Error saving screenshot to\n/a/1-2345.jpg");
}

TEST_F(ViewerTest, ScreenshotOnTheNullDriverReportsTheFailure) {
    clickId(commandButtonId("app.screenshot"));
    EXPECT_EQ(messageBox(), nullptr); // taken at the end of the next frame
    frame();
    EXPECT_EQ(messageCaption(), L"Screenshot");
    std::string text = narrow(messageText());
    EXPECT_TRUE(
        std::regex_match(text, std::regex("Error saving screenshot to\n" + workDir +
                                          "/orbivane-[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{6}\\.jpg")))
        << text;
    EXPECT_TRUE(viewerState.dialogOpen);
    // While the box is open, Escape closes it; then it starts the exit again.
    EXPECT_TRUE(keyDownResult(KEY_ESCAPE));
    EXPECT_EQ(messageBox(), nullptr);
    EXPECT_FALSE(viewerState.dialogOpen);
    EXPECT_FALSE(viewerState.exitRequested);
    EXPECT_TRUE(keyDownResult(KEY_ESCAPE));
    EXPECT_TRUE(viewerState.exitRequested);
}

TEST_F(ViewerTest, ScreenshotWritesAJpegWithTheConfiguredQuality) {
    video::IImage* image =
        appContext.driver->createImage(video::ECF_R8G8B8, core::dimension2d<u32>(64, 64));
    for (u32 y = 0; y < 64; ++y)
        for (u32 x = 0; x < 64; ++x)
            image->setPixel(x, y,
                            video::SColor(255, (x * 37 + y * 11) % 256, (x * y) % 256, y * 4));
    struct Case {
        const char* file;
        u32 quality;
        bool written;
    } cases[] = {
        {"/best.jpg", 100, true}, {"/small.jpg", 10, true}, {"/no/such/dir.jpg", 100, false}};
    for (const Case& c : cases) {
        appContext.screenshotQuality = c.quality;
        std::string name = workDir + c.file;
        EXPECT_EQ(writeScreenshotImage(appContext, image, name.c_str()), c.written) << c.file;
        if (c.written) {
            EXPECT_EQ(readTextFile(name).substr(0, 2), "\xFF\xD8") << c.file;
        }
    }
    image->drop();
    EXPECT_LT(readTextFile(workDir + "/small.jpg").size(),
              readTextFile(workDir + "/best.jpg").size());
}

TEST_F(ViewerTest, SystemInformationWindowOpensClosesAndUpdatesEveryFrame) {
    for (int round = 0; round < 2; ++round) {
        clickId(commandButtonId("app.sysinfo"));
        gui::IGUIElement* window = element(idSysInfoWindow);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(viewerState.sysInfoText, nullptr);
        EXPECT_EQ(window->getAbsolutePosition(), core::rect<s32>(40, 48, 528, 168));
        EXPECT_EQ(viewerState.sysInfoText->getRelativePosition(),
                  core::rect<s32>(10, 24, 478, 110));
        EXPECT_EQ(viewerState.sysInfoText->getParent(), window);
        EXPECT_EQ(window->getParent(), root()); // not modal
        EXPECT_EQ(static_cast<gui::IGUIWindow*>(window)->getCloseButton()->getParent(), nullptr);
        EXPECT_FALSE(viewerState.dialogOpen);
        frame();
        std::string text = narrow(viewerState.sysInfoText->getText());
        EXPECT_EQ(text.find("FPS:  "), 0u) << text;
        EXPECT_NE(text.find("\nRENDERER:  Irrlicht NullDevice\n"), std::string::npos) << text;
        EXPECT_NE(text.find("\nPROCESSOR SPEED:  unknown\nMEMORY AVAILABLE:  "), std::string::npos);
        // Keys work beside it.
        EXPECT_TRUE(keyDownResult(KEY_KEY_2));
        clickId(commandButtonId("app.sysinfo"));
        EXPECT_EQ(element(idSysInfoWindow), nullptr);
        EXPECT_EQ(viewerState.sysInfoText, nullptr);
    }
}

TEST_F(ViewerTest, HelpShowsTheGuiHelpTextWithTheCommandsOrNothing) {
    clickId(commandButtonId("app.help"));
    EXPECT_EQ(messageCaption(), L"Help");
    // The text, then the command table's list of keys and buttons.
    EXPECT_EQ(messageText(),
              L"How to use the viewer.\n\n" + helpKeyList().substr(0, helpKeyList().size() - 1));
    EXPECT_NE(messageText().find(L"\nP: Pause or resume\n"), std::wstring::npos);
    closeMessageBox();
    // Without a text under "GUI_Help" the button does nothing visible.
    loadedDescriptions()->items[0].text = "";
    clickId(commandButtonId("app.help"));
    EXPECT_EQ(messageBox(), nullptr);
    EXPECT_FALSE(viewerState.dialogOpen);
}
