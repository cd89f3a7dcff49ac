// The date dialog: what it offers, the dates it takes and the entries it refuses.
#include "viewer/DateDialog.h"
#include "base/AppContext.h"
#include "clock/ClockControls.h"
#include "clock/DateParser.h"
#include "clock/SimClock.h"
#include "nav/CameraRig.h"
#include "nav/NavState.h"
#include "support/TestEngine.h"
#include "support/UserInput.h"
#include "viewer/Commands.h"
#include "viewer/ElementIds.h"
#include "viewer/ViewerFixture.h"
#include "viewer/ViewerState.h"

#include <gtest/gtest.h>

#include <string>

using namespace irr;

class DateDialogTest : public ViewerTest {
  protected:
    // The clock stands still, so that what the dialog shows and sets can be compared exactly.
    void SetUp() override {
        ViewerTest::SetUp();
        simulationClock() = SimClock(2451545.0, 0.0);
    }
    gui::IGUIElement* window() const { return element(idDateWindow); }
    gui::IGUIElement* control(s32 id) const { return window()->getElementFromId(id, false); }
    std::wstring shownText(s32 id) const { return control(id)->getText(); }
    // Types the text into the field and confirms it with Return or the OK button.
    void enter(const std::string& text, bool byReturn) {
        control(idDateEdit)->setText(core::stringw(text.c_str()).c_str());
        if (byReturn) {
            appContext.guienv->setFocus(control(idDateEdit));
            pressKey(KEY_RETURN);
        } else {
            click(control(idDialogConfirm));
        }
    }
};

TEST_F(DateDialogTest, OpensOnTKeyOrButtonWithTheShownMoment) {
    withTimeZone("UTC", [&] {
        cameraRig.mouseLook = true;
        EXPECT_TRUE(keyDownResult(KEY_KEY_T));
        ASSERT_NE(window(), nullptr);
        EXPECT_FALSE(cameraRig.mouseLook); // the dialog needs the cursor
        EXPECT_TRUE(viewerState.dialogOpen);
        EXPECT_EQ(shownText(idDateEdit), L"2000-01-01 12:00:00");
        EXPECT_EQ(shownText(idDateError), L"");
        EXPECT_EQ(appContext.guienv->getFocus(), control(idDateEdit));
        std::wstring explanation;
        for (gui::IGUIElement* child : window()->getChildren())
            if (child->getType() == gui::EGUIET_STATIC_TEXT && child->getID() == -1)
                explanation = child->getText();
        for (const wchar_t* words : {L"local time", L"0 is 1 BC", L"-500 (or -0500) is 501 BC",
                                     L"Julian", L"-3000-01-01 to 3000-12-31"})
            EXPECT_NE(explanation.find(words), std::wstring::npos) << words;
        // Keys are typing now: P does not pause (the clock stands still already) nor run.
        pressKey(KEY_KEY_P);
        EXPECT_EQ(simulationClock().rate(), 0.0);
        click(control(idDialogCancel));
        EXPECT_EQ(window(), nullptr);
        EXPECT_FALSE(viewerState.dialogOpen);
        clickId(commandButtonId("time.date"));
        EXPECT_NE(window(), nullptr);
    });
}

TEST_F(DateDialogTest, TypingReplacesTheShownMoment) {
    withTimeZone("UTC", [&] {
        // A Watch's caption speaks of the moment the clock leaves: it goes with the new date.
        showCaption(L"Io's shadow begins to cross Jupiter, 2027-Mar-01 12:41", 60000);
        pressKey(KEY_KEY_T);
        typeText(L"1969-07-20 20:17");
        EXPECT_EQ(shownText(idDateEdit), L"1969-07-20 20:17");
        pressKey(KEY_RETURN);
        EXPECT_EQ(window(), nullptr);
        EXPECT_TRUE(nav.hint.empty());
        EXPECT_DOUBLE_EQ(simulationClock().jdUt(), 2440422.5 + (20 * 60 + 17) / 1440.0);
        // Reopened, End keeps the text and adds to it.
        pressKey(KEY_KEY_T);
        pressKey(KEY_END);
        typeText(L"x");
        EXPECT_EQ(shownText(idDateEdit), L"1969-07-20 20:17:00x");
    });
}

TEST_F(DateDialogTest, SetsTheClockToATypedDate) {
    struct Case {
        const char* text;
        double jd;
    } cases[] = {
        {"1969-07-20 20:17", 2440422.5 + (20 * 60 + 17) / 1440.0},
        {"-0500-03-15", 1538506.5},
        {"2031-11-02T06:00+02:00", 2463172.5 + 4 / 24.0},
        {"3000-12-31 23:59:59", SimClock::lastJd},
    };
    withTimeZone("UTC", [&] {
        for (bool byReturn : {true, false})
            for (const Case& c : cases) {
                pressKey(KEY_KEY_T);
                enter(c.text, byReturn);
                EXPECT_EQ(window(), nullptr) << c.text;
                EXPECT_FALSE(viewerState.dialogOpen);
                EXPECT_NEAR(simulationClock().jdUt(), c.jd, 0.001 / 86400.0) << c.text;
                EXPECT_EQ(simulationClock().rate(), 0.0);
            }
    });
}

TEST_F(DateDialogTest, ExplainsABadEntryAndChangesNothing) {
    const char* const entries[] = {
        "",           "1969/07/20",       "2023-02-29",      "1582-10-10",
        "3001-01-01", "12:00 2000-01-01", "2000-01-01 25:00"};
    for (const char* text : entries) {
        pressKey(KEY_KEY_T);
        std::string log = TestEngine::captureLog([&] { enter(text, true); });
        ASSERT_NE(window(), nullptr) << text;
        const std::string expected = parseDate(text).error;
        EXPECT_EQ(shownText(idDateError), core::stringw(expected.c_str()).c_str()) << text;
        EXPECT_NE(log.find("ERROR: Date not set: " + expected), std::string::npos) << log;
        EXPECT_TRUE(viewerState.dialogOpen);
        EXPECT_EQ(simulationClock().jdUt(), 2451545.0);
        // The text stays for correcting; Cancel leaves the clock as it was.
        EXPECT_EQ(shownText(idDateEdit), core::stringw(text).c_str());
        click(control(idDialogCancel));
        EXPECT_EQ(simulationClock().jdUt(), 2451545.0);
    }
}

TEST_F(DateDialogTest, ATextBeyondAsciiIsRefusedLikeAnyOther) {
    pressKey(KEY_KEY_T);
    control(idDateEdit)
        ->setText(L"2000\x2013"
                  L"01-01");
    click(control(idDialogConfirm));
    ASSERT_NE(window(), nullptr);
    EXPECT_NE(shownText(idDateError).find(L"\"2000?01-01\" is not a date"), std::wstring::npos);
}
