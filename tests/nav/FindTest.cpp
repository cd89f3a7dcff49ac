// Find in the running viewer: opening, narrowing as one types, choosing, going there, and bad
// input; then on the shipped bodies: typos, designations, the list's scrolling and the hint.
#include "base/AppContext.h"
#include "clock/SimClock.h"
#include "nav/BodyCatalog.h"
#include "nav/CameraRig.h"
#include "nav/FindBox.h"
#include "nav/NavFixture.h"
#include "nav/NavPanel.h"
#include "nav/NavState.h"
#include "objects/StarCatalogue.h"
#include "support/UserInput.h"
#include "viewer/Commands.h"
#include "viewer/FactsPanel.h"
#include "viewer/StartupChoices.h"
#include "viewer/ViewerState.h"

#include <gtest/gtest.h>

#include <unistd.h>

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
    for (const FindNames& names : findResultNames())
        titles.push_back(names.title.c_str());
    return titles;
}

gui::IGUIScrollBar* scrollBarOf(gui::IGUIElement* list) {
    for (gui::IGUIElement* child : list->getChildren())
        if (child->getType() == gui::EGUIET_SCROLL_BAR)
            return static_cast<gui::IGUIScrollBar*>(child);
    return nullptr;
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

TEST_F(NavTest, ATypoFindsTheBodyAndFindAsksAboutIt) {
    postTyped(L'/');
    typeText(L"eatrh");
    EXPECT_EQ(resultTitles(), (std::vector<std::string>{"Earth"}));
    EXPECT_EQ(findChoice(), 0);
    EXPECT_EQ(status(), L"Did you mean Earth?");
    pressKey(KEY_RETURN);
    EXPECT_EQ(nav.selected, bodyIndex("Earth"));
    postTyped(L'/');
    typeText(L"1p"); // the designation of the fixture's Moon item
    EXPECT_EQ(resultTitles(), (std::vector<std::string>{"help"}));
    EXPECT_EQ(status(), L"1 body matches");
}

// The viewer started in the built run-time folder, with every shipped body and the skin's font.
class FindOnContentTest : public NavTest {
  protected:
    void beforeBuild() override { ASSERT_EQ(chdir(ORBIVANE_BINARY_DIR "/runtime"), 0); }

    std::string bestMatchFor(const wchar_t* query) {
        postTyped(L'/');
        typeText(query);
        const std::string best = findResults().empty() ? "" : resultTitles().front();
        EXPECT_EQ(findChoice(), findResults().empty() ? -1 : 0) << best;
        pressKey(KEY_ESCAPE);
        return best;
    }
};

TEST_F(FindOnContentTest, TyposHyphensAndDesignationsFindTheirBodyFirst) {
    const struct {
        const wchar_t* query;
        const char* best;
    } cases[] = {
        {L"jupitr", "Jupiter"},
        {L"hale bopp", "Hale-Bopp"},
        {L"67p", "Churyumov-Gerasimenko"},
        {L"67P/Churyumov-Gerasimenko", "Churyumov-Gerasimenko"}, // cut at 24 characters
        {L"1P", "Halley"},
        {L"2p", "Encke"},
        {L"109P/Swift-Tuttle", "Swift-Tuttle"},
        {L"C/1995 O1", "Hale-Bopp"},
        {L"(1) Ceres", "Ceres"},
        {L"1 ceres", "Ceres"},
        {L"4", "Vesta"},
        {L"2003 UB313", "Eris"},
        {L"sat", "Saturn"},
        {L"io", "Io"},
        {L"titan", "Titan"},
        {L"ganymde", "Ganymede"},
        {L"Sirius", "Sirius"},
        {L"\x3b1 CMa", "Sirius"},
        {L"HIP 27989", "Betelgeuse"},
        {L"M31", "Andromeda Galaxy"},
        {L"Pleiades", "Pleiades"},
        {L"qxzw", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bestMatchFor(c.query), c.best) << core::stringc(c.query).c_str();
        EXPECT_FALSE(findBoxOpen());
    }
}

// A star cannot be flown to: Go to turns the camera where it stands and narrows the field, and
// says what it turned to.
TEST_F(FindOnContentTest, GoToTurnsToAStarAndNarrowsTheField) {
    postTyped(L'/');
    typeText(L"Sirius");
    pressKey(KEY_RETURN);
    EXPECT_FALSE(findBoxOpen());
    EXPECT_EQ(nav.mode, CameraMode::free);
    scene::ICameraSceneNode* camera = cameraRig.viewerCamera;
    const core::vector3df look = (camera->getTarget() - camera->getPosition()).normalize();
    const Vec3d sirius = starDirection(101.287155, -16.716116);
    EXPECT_NEAR(1.0, look.X * sirius.X + look.Y * sirius.Y + look.Z * sirius.Z, 1e-6);
    EXPECT_NEAR(5.0, camera->getFOV() * 180.0 / core::PI, 1e-3);
    EXPECT_EQ(0u,
              std::wstring(nav.hint.c_str()).find(L"Sirius (alpha CMa), magnitude -1.45, in CMa"))
        << core::stringc(nav.hint).c_str();
    // A galaxy is framed by its size: three times the Andromeda Galaxy's 3.15 degrees.
    postTyped(L'/');
    typeText(L"M31");
    pressKey(KEY_RETURN);
    EXPECT_NEAR(9.455, camera->getFOV() * 180.0 / core::PI, 0.01);
    // --look-at takes the same names; from a ridden body it refuses a star, naming why.
    EXPECT_TRUE(chooseCameraTitles("", "Betelgeuse"));
    EXPECT_NEAR(5.0, camera->getFOV() * 180.0 / core::PI, 1e-3);
    EXPECT_FALSE(chooseCameraTitles("Earth", "Betelgeuse"));
}

// A star turned to is selected: the facts panel tells of it. Clicking a star in the sky
// selects it in place of a body; a click beside it selects nothing new.
TEST_F(FindOnContentTest, AStarFoundOrClickedIsSelectedWithItsFacts) {
    postTyped(L'/');
    typeText(L"Sirius");
    pressKey(KEY_RETURN);
    frame();
    const std::string facts = factsPanelText();
    EXPECT_EQ(0u, facts.find("Sirius\n  alpha CMa, 9 CMa, HIP 32349\n  Magnitude -1.45, "
                             "colour (B-V) 0.00\n  RA 6h 45.1m  Dec -16 deg 43' (J2000)\n"
                             "  In Canis Major (CMa)"))
        << facts;
    const int sirius = nav.selectedStar;
    ASSERT_GE(sirius, 0);
    nav.selected = bodyNamed("Mars");
    nav.selectedStar = -1;
    clickAt(420, 300); // twenty pixels beside Sirius, in the middle of the view
    EXPECT_EQ(bodyNamed("Mars"), nav.selected);
    clickAt(400, 300);
    EXPECT_EQ(-1, nav.selected);
    EXPECT_EQ(sirius, nav.selectedStar);
}

TEST_F(FindOnContentTest, TheListOpensAtTheTopAndTheHintFits) {
    postTyped(L'/');
    gui::IGUIListBox* list = static_cast<gui::IGUIListBox*>(findPart(idFindList));
    gui::IGUIScrollBar* scroll = scrollBarOf(list);
    ASSERT_TRUE(scroll);
    EXPECT_GT(list->getItemCount(), 40u);
    EXPECT_TRUE(scroll->isVisible());
    EXPECT_EQ(scroll->getPos(), 0);
    EXPECT_EQ(list->getSelected(), -1); // nothing typed, nothing chosen
    gui::IGUIStaticText* hint = static_cast<gui::IGUIStaticText*>(findPart(idFindStatus));
    EXPECT_EQ(status(), L"Type a name: Up and Down choose, Enter flies there");
    EXPECT_LE(hint->getActiveFont()->getDimension(hint->getText()).Width,
              static_cast<u32>(hint->getRelativePosition().getWidth()));
    typeText(L"a");
    EXPECT_EQ(list->getSelected(), 0);
    EXPECT_EQ(scroll->getPos(), 0);
    for (int i = 0; i < 12; ++i)
        pressKey(KEY_DOWN);
    EXPECT_EQ(list->getSelected(), 12);
    EXPECT_GT(scroll->getPos(), 0); // the chosen row kept in sight
    typeText(L"t");
    EXPECT_EQ(list->getSelected(), 0);
    EXPECT_EQ(scroll->getPos(), 0);
}
