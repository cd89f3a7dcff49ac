// The Camera dialog: its lists, the choices it stores and the camera following them.
#include "viewer/CameraDialog.h"
#include "base/AppContext.h"
#include "map/GameObject.h"
#include "nav/BodyCatalog.h"
#include "nav/CameraRig.h"
#include "nav/NavPanel.h"
#include "nav/NavState.h"
#include "viewer/Commands.h"
#include "viewer/ElementIds.h"
#include "viewer/OptionsDialog.h"
#include "viewer/ViewerFixture.h"
#include "viewer/ViewerState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace irr;

namespace {

std::vector<std::wstring> items(gui::IGUIListBox* list) {
    std::vector<std::wstring> texts;
    for (u32 i = 0; i < list->getItemCount(); ++i)
        texts.push_back(list->getListItem(i));
    return texts;
}

} // namespace

class CameraDialogTest : public ViewerTest {
  protected:
    gui::IGUIElement* window() const { return element(idCameraWindow); }
    gui::IGUIElement* dialogButton(s32 id) const { return window()->getElementFromId(id, false); }
    void choose(s32 from, s32 at, s32 buttonId) {
        clickId(commandButtonId("camera.dialog"));
        ASSERT_NE(lookFromList, nullptr);
        lookFromList->setSelected(from);
        lookAtList->setSelected(at);
        click(dialogButton(buttonId));
    }
};

TEST_F(CameraDialogTest, ListsTheDescribedObjectsButHelpAndMilkyWay) {
    clickId(commandButtonId("camera.dialog"));
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(viewerState.dialogOpen);
    EXPECT_EQ(window()->getAbsolutePosition(), core::rect<s32>(150, 100, 650, 500));
    EXPECT_EQ(static_cast<gui::IGUIWindow*>(window())->getCloseButton()->getParent(), nullptr);
    const std::vector<std::wstring> expected = {L"- Not used -", L"Sun", L"Earth", L"help",
                                                L"Lost"};
    EXPECT_EQ(items(lookFromList), expected);
    EXPECT_EQ(items(lookAtList), expected);
    EXPECT_EQ(lookFromList->getSelected(), 0);
    EXPECT_EQ(lookAtList->getSelected(), 0);
    EXPECT_STREQ(dialogButton(1)->getText(), L"OK");
    EXPECT_STREQ(dialogButton(2)->getText(), L"Cancel");
}

TEST_F(CameraDialogTest, OkStoresTheChoicesSelectsTheBodyLookedAtAndCancelKeepsThem) {
    // The selection follows Look At, unless that names nothing in the map.
    struct Case {
        s32 from, at, button;
        s32 expectedFrom, expectedAt;
        const char* selected;
    } cases[] = {
        {2, 1, idDialogConfirm, 2, 1, "Sun"},    {3, 3, idDialogCancel, 2, 1, "Sun"},
        {1, 3, idDialogConfirm, 1, 3, "help"},   {0, 4, idDialogConfirm, 0, 4, "help"},
        {-1, 0, idDialogConfirm, -1, 0, "help"},
    };
    for (const Case& c : cases) {
        choose(c.from, c.at, c.button);
        EXPECT_EQ(cameraRig.lookFromIndex, c.expectedFrom);
        EXPECT_EQ(cameraRig.lookAtIndex, c.expectedAt);
        ASSERT_GE(nav.selected, 0) << c.at;
        EXPECT_EQ(bodies()[nav.selected].title, c.selected) << c.at;
        EXPECT_FALSE(viewerState.dialogOpen);
        EXPECT_EQ(window(), nullptr);
        EXPECT_EQ(lookFromList, nullptr);
        // Reopened, the dialog shows the stored choices.
        clickId(commandButtonId("camera.dialog"));
        EXPECT_EQ(lookFromList->getSelected(), c.expectedFrom);
        EXPECT_EQ(lookAtList->getSelected(), c.expectedAt);
        click(dialogButton(idDialogCancel));
    }
}

TEST_F(CameraDialogTest, TheOpenDialogHidesOnlyTheLabelsWhereItStands) {
    // Its modal screen spans the window; the labels give way to the dialog alone.
    clickId(commandButtonId("camera.dialog"));
    const std::vector<core::rect<s32>> areas = interfaceAreas();
    bool dialogListed = false;
    for (const core::rect<s32>& area : areas) {
        EXPECT_FALSE(area.getWidth() >= appContext.width && area.getHeight() >= appContext.height);
        dialogListed = dialogListed || area == window()->getAbsolutePosition();
    }
    EXPECT_TRUE(dialogListed);
    click(dialogButton(idDialogCancel));
}

TEST_F(CameraDialogTest, CameraFollowsTheChosenObjectsEveryFrame) {
    choose(2, 1, idDialogConfirm); // from Earth, at the Sun
    frame();
    EXPECT_EQ(cameraRig.viewerCamera->getPosition(), object("Earth")->node->getAbsolutePosition());
    EXPECT_EQ(cameraRig.viewerCamera->getTarget(), core::vector3df(0, 0, 0));
    // The Earth moves; the camera goes with it on the next frame.
    object("Earth")->node->setPosition(core::vector3df(50, 0, 250));
    frame();
    frame();
    EXPECT_EQ(cameraRig.viewerCamera->getPosition(), core::vector3df(50, 0, 250));

    // "help" lists the Moon, a child of the Earth: its absolute position counts.
    choose(3, 3, idDialogConfirm);
    frame();
    frame();
    EXPECT_EQ(cameraRig.viewerCamera->getPosition(), core::vector3df(50, 20, 250));
    EXPECT_EQ(cameraRig.viewerCamera->getTarget(), core::vector3df(50, 20, 250));
}

TEST_F(CameraDialogTest, AnObjectMissingFromTheMapLeavesTheCameraAlone) {
    nav.mode = CameraMode::free; // placed by hand, no longer following the home view's Sun
    cameraRig.viewerCamera->setPosition(core::vector3df(100, 2, 3));
    std::string log = TestEngine::captureLog([&] {
        choose(4, 0, idDialogConfirm); // "Lost": its key names no object
        for (int i = 0; i < 3; ++i)
            frame();
    });
    EXPECT_EQ(cameraRig.viewerCamera->getPosition(), core::vector3df(100, 2, 3));
    // Reported once, at start-up when its label was due, not on every frame.
    EXPECT_EQ(log.find("not found"), std::string::npos) << log;
}

TEST_F(CameraDialogTest, ClickingOneListAfterTheOtherMovesTheFocus) {
    // A consumed focus event is a veto in this engine: the second list must still get the focus,
    // or the user could choose in only one list per opening.
    clickId(commandButtonId("camera.dialog"));
    gui::IGUIListBox* from = lookFromList;
    gui::IGUIListBox* at = lookAtList;
    click(from);
    EXPECT_TRUE(appContext.guienv->hasFocus(from));
    click(at);
    EXPECT_TRUE(appContext.guienv->hasFocus(at));
    click(dialogButton(idDialogConfirm));
    EXPECT_FALSE(viewerState.dialogOpen);
}

TEST_F(ViewerTest, DialogsOpenCentredInTheWindowAsItIsNow) {
    // As after a resize to 1200 x 900: where 800 x 600 had them, moved with the window's centre.
    appContext.width = 1200;
    appContext.height = 900;
    const struct {
        void (*open)();
        s32 windowId;
        core::rect<s32> at800x600;
    } cases[] = {{openCameraDialog, idCameraWindow, {150, 100, 650, 500}},
                 {openOptionsDialog, idOptionsWindow, {138, 130, 636, 470}}};
    for (const auto& c : cases) {
        c.open();
        gui::IGUIElement* window = element(c.windowId);
        ASSERT_NE(window, nullptr) << c.windowId;
        core::rect<s32> expected = c.at800x600;
        expected += core::position2d<s32>(200, 150);
        EXPECT_EQ(window->getAbsolutePosition(), expected) << c.windowId;
        window->remove();
        viewerState.dialogOpen = false;
    }
}
