// Find in the running viewer: opening, narrowing as one types, choosing, going there, and bad
// input.
#include "clock/SimClock.h"
#include "nav/BodyCatalog.h"
#include "nav/CameraRig.h"
#include "nav/FindBox.h"
#include "nav/NavFixture.h"
#include "nav/NavPanel.h"
#include "nav/NavState.h"
#include "shell/AppContext.h"
#include "support/UserInput.h"
#include "viewer/Commands.h"
#include "viewer/ViewerState.h"

#include <gtest/gtest.h>

using namespace irr;

namespace {

gui::IGUIElement* findPart(s32 id) {
    return appContext.guienv->getRootGUIElement()->getElementFromId(id, true);
}

std::wstring status() {
    gui::IGUIElement* text = findPart(idFindStatus);
    return text ? text->getText() : L"";
}

std::wstring fieldText() {
    gui::IGUIElement* field = findPart(idFindField);
    return field ? field->getText() : L"";
}

std::vector<std::string> resultTitles() {
    std::vector<std::string> titles;
    for (int body : findResults())
        titles.push_back(bodies()[body].title.c_str());
    return titles;
}

} // namespace

TEST_F(NavTest, SlashOpensFindTypingNarrowsAndEnterFliesToTheBestMatch) {
    postTyped(L'/');
    ASSERT_TRUE(findBoxOpen());
    EXPECT_EQ(appContext.guienv->getFocus(), findPart(idFindField));
    EXPECT_EQ(fieldText(), L""); // the slash opened the field and is not in it
    // "Lost" names no object: it cannot be found.
    EXPECT_EQ(resultTitles(), (std::vector<std::string>{"Sun", "Earth", "help"}));
    typeText(L"EAR");
    EXPECT_EQ(resultTitles(), (std::vector<std::string>{"Earth"}));
    EXPECT_EQ(status(), L"1 body matches");
    pressKey(KEY_RETURN);
    EXPECT_FALSE(findBoxOpen());
    EXPECT_EQ(nav.selected, bodyIndex("Earth"));
    EXPECT_EQ(nav.mode, CameraMode::flying);
    framesFor(4500);
    EXPECT_LT(offCentre("Earth"), 1.0f);
}

TEST_F(NavTest, CtrlFOrTheButtonOpenFindAndUpDownChoose) {
    postTyped(L'f', true);
    ASSERT_TRUE(findBoxOpen());
    typeText(L"e");
    EXPECT_EQ(resultTitles(), (std::vector<std::string>{"Earth", "help"}));
    EXPECT_EQ(findChoice(), 0);
    struct Step {
        EKEY_CODE key;
        int choice;
    } steps[] = {{KEY_DOWN, 1}, {KEY_DOWN, 1}, {KEY_UP, 0}, {KEY_UP, 0}, {KEY_DOWN, 1}};
    for (const Step& step : steps) {
        pressKey(step.key);
        EXPECT_EQ(findChoice(), step.choice);
    }
    pressKey(KEY_RETURN);
    EXPECT_EQ(nav.selected, bodyIndex("Moon")); // "help" is the Moon's item
    clickId(commandButtonId("find.open"));
    EXPECT_TRUE(findBoxOpen());
    clickId(commandButtonId("find.open"));
    EXPECT_FALSE(findBoxOpen());
}

TEST_F(NavTest, ANameClickedInTheListIsFlownTo) {
    postTyped(L'/');
    typeText(L"sun");
    gui::IGUIListBox* list = static_cast<gui::IGUIListBox*>(findPart(idFindList));
    ASSERT_EQ(list->getItemCount(), 1u);
    const core::rect<s32> area = list->getAbsolutePosition();
    clickAt(area.UpperLeftCorner.X + 20, area.UpperLeftCorner.Y + 6);
    frame();
    EXPECT_FALSE(findBoxOpen());
    EXPECT_EQ(nav.selected, bodyIndex("Sun_Volume"));
    EXPECT_EQ(nav.mode, CameraMode::flying);
}

TEST_F(NavTest, NoMatchSaysSoAndChangesNothing) {
    const core::vector3df before = cameraRig.viewerCamera->getPosition();
    postTyped(L'/');
    typeText(L"xyz");
    EXPECT_TRUE(findResults().empty());
    EXPECT_EQ(status(), L"No body matches \"xyz\"");
    pressKey(KEY_RETURN);
    EXPECT_TRUE(findBoxOpen());
    EXPECT_EQ(nav.selected, -1);
    EXPECT_EQ(nav.mode, CameraMode::following); // still the home view, round the Sun
    frame();
    EXPECT_EQ(cameraRig.viewerCamera->getPosition(), before);
}

TEST_F(NavTest, TextLongerThanTheFieldAndNonAsciiKeysAreHandled) {
    postTyped(L'/');
    typeText(L"abcdefghijklmnopqrstuvwxyz0123456789");
    EXPECT_EQ(fieldText().size(), findFieldMaxChars);
    EXPECT_EQ(status(), L"Names are at most 24 characters long");
    pressKey(KEY_ESCAPE);
    postTyped(L'/');
    typeText(L"\u00e9\u4e2d");
    frame();
    EXPECT_TRUE(findResults().empty());
    EXPECT_FALSE(nav.hint.empty());
    pressKey(KEY_BACK);
    pressKey(KEY_BACK);
    EXPECT_EQ(findResults().size(), 3u);
}

TEST_F(NavTest, KeysTypedIntoFindRunNoCommands) {
    postTyped(L'/');
    typeText(L"g3 hxc");
    EXPECT_EQ(fieldText(), L"g3 hxc");
    EXPECT_EQ(simulationClock().rate(), 60.0);
    EXPECT_EQ(cameraRig.speedStep, 0);
    EXPECT_FALSE(cameraRig.mouseLook);
    EXPECT_EQ(nav.mode, CameraMode::following); // still the home view, round the Sun
    EXPECT_TRUE(nav.hint.empty());
}
