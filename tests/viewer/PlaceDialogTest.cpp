// The place dialog: it shows the place there is, stands the observer at a typed one (the date
// read-out follows its zone), explains a bad entry keeping the old place, and empties to none.
#include "viewer/PlaceDialog.h"

#include "base/AppContext.h"
#include "clock/SimClock.h"
#include "place/CurrentPlace.h"
#include "support/TestEngine.h"
#include "support/UserInput.h"
#include "viewer/DateReadout.h"
#include "viewer/ElementIds.h"
#include "viewer/ViewerFixture.h"
#include "viewer/ViewerState.h"

#include <gtest/gtest.h>

#include <string>

using namespace irr;

class PlaceDialogTest : public ViewerTest {
  protected:
    void TearDown() override {
        clearPlace();
        ViewerTest::TearDown();
    }
    gui::IGUIElement* window() const { return element(idPlaceWindow); }
    gui::IGUIElement* control(s32 id) const { return window()->getElementFromId(id, false); }
    std::wstring shownText(s32 id) const { return control(id)->getText(); }
    void enter(const wchar_t* text) {
        pressKey(KEY_KEY_Y);
        ASSERT_NE(window(), nullptr);
        control(idPlaceEdit)->setText(text);
        appContext.guienv->setFocus(control(idPlaceEdit));
        pressKey(KEY_RETURN);
    }
};

TEST_F(PlaceDialogTest, StandsAtATypedPlaceAndShowsItWhenOpenedAgain) {
    enter(L"paris");
    EXPECT_EQ(window(), nullptr);
    EXPECT_FALSE(viewerState.dialogOpen);
    ASSERT_TRUE(hasPlace());
    EXPECT_EQ("Europe/Paris", rememberedPlace());
    // 2024-06-21 12:00 UT is 14:00 in Paris.
    EXPECT_STREQ("Paris (UTC+2)", formatLocalZone(2460483.0).c_str());
    // Reopened it shows the place, and typing replaces it.
    pressKey(KEY_KEY_Y);
    EXPECT_EQ(L"Europe/Paris", shownText(idPlaceEdit));
    typeText(L"tokyo");
    EXPECT_EQ(L"tokyo", shownText(idPlaceEdit));
    click(control(idDialogCancel));
    EXPECT_EQ("Europe/Paris", rememberedPlace());
    enter(L"Mars:4.5,137.4");
    EXPECT_EQ("Mars:4.5,137.4", rememberedPlace());
    enter(L"  ");
    EXPECT_FALSE(hasPlace());
}

TEST_F(PlaceDialogTest, ExplainsABadPlaceAndKeepsTheOldOne) {
    enter(L"Europe/Paris");
    const struct {
        const wchar_t* text;
        const wchar_t* message;
    } cases[] = {
        {L"91,0", L"\"91,0\" has a latitude beyond 90 degrees"},
        {L"48.8", L"\"48.8\" is not LAT,LON[,HEIGHT_M]"},
        {L"Atlantis", L"\"Atlantis\" names no city of the zone database's table"},
        {L"Vulcan:1,2", L"\"Vulcan:1,2\" names no body to stand on"},
        {L"\x6771\x4eac", L"\"??\" names no city"},
    };
    for (const auto& c : cases) {
        std::string log = TestEngine::captureLog([&] { enter(c.text); });
        ASSERT_NE(window(), nullptr) << c.message;
        EXPECT_EQ(0u, shownText(idPlaceError).find(c.message)) << c.message;
        EXPECT_NE(log.find("ERROR: Place not set: "), std::string::npos) << log;
        EXPECT_EQ(c.text, shownText(idPlaceEdit));
        click(control(idDialogCancel));
        EXPECT_EQ("Europe/Paris", rememberedPlace());
    }
}
