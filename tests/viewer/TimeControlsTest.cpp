// The time controls: keys and buttons changing the clock's rate, pause and direction, the jump
// back to now, the clock's step each frame, and what the time panel shows of it.
#include "base/AppContext.h"
#include "clock/ClockControls.h"
#include "clock/LocalTime.h"
#include "clock/SimClock.h"
#include "viewer/Commands.h"
#include "viewer/ElementIds.h"
#include "viewer/TimePanel.h"
#include "viewer/ViewerFixture.h"
#include "viewer/ViewerState.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

using namespace irr;

namespace {

constexpr s32 noButton = -1;

bool pressed(gui::IGUIElement* button) {
    return static_cast<gui::IGUIButton*>(button)->isPressed();
}

} // namespace

TEST_F(ViewerTest, TimeKeysAndButtonsSetSpeedPauseAndDirection) {
    // In order: each row starts from the state the rows before it left. Speed keys keep the
    // direction and resume a paused clock; P resumes at the rate it paused; R while paused turns
    // the direction it will resume in.
    struct Case {
        EKEY_CODE key;
        s32 buttonId;
        double rate;
        s32 pressedSpeed; // 0 to 4, or -1 for none
        bool paused, backwards;
        const wchar_t* state;
    } cases[] = {
        {KEY_KEY_3, commandButtonId("time.day"), 86400.0, 2, false, false, L""},
        {KEY_KEY_R, commandButtonId("time.reverse"), -86400.0, 2, false, true, L"BACKWARDS"},
        {KEY_KEY_5, commandButtonId("time.month"), -2592000.0, 4, false, true, L"BACKWARDS"},
        {KEY_KEY_P, commandButtonId("time.pause"), 0.0, 4, true, true, L"PAUSED"},
        {KEY_KEY_R, commandButtonId("time.reverse"), 0.0, 4, true, false, L"PAUSED"},
        {KEY_KEY_P, commandButtonId("time.pause"), 2592000.0, 4, false, false, L""},
        {KEY_KEY_0, noButton, 1.0, -1, false, false, L"REAL TIME"},
        {KEY_KEY_P, commandButtonId("time.pause"), 0.0, -1, true, false, L"PAUSED"},
        {KEY_KEY_2, commandButtonId("time.hour"), 3600.0, 1, false, false, L""},
        {KEY_KEY_R, commandButtonId("time.reverse"), -3600.0, 1, false, true, L"BACKWARDS"},
        {KEY_KEY_0, noButton, 1.0, -1, false, false, L"REAL TIME"}, // forwards whatever came before
        {KEY_KEY_R, commandButtonId("time.reverse"), -1.0, -1, false, true, L"BACKWARDS"},
        {KEY_KEY_1, commandButtonId("time.minute"), -60.0, 0, false, true, L"BACKWARDS"},
        {KEY_KEY_R, commandButtonId("time.reverse"), 60.0, 0, false, false, L""},
    };
    for (bool byButton : {false, true}) {
        simulationClock().setRate(60.0);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.key << (byButton ? " button" : " key"));
            if (byButton && c.buttonId != noButton)
                clickId(c.buttonId);
            else
                EXPECT_TRUE(keyDownResult(c.key));
            EXPECT_EQ(simulationClock().rate(), c.rate);
            frame();
            for (s32 i = 0; i < 5; ++i)
                EXPECT_EQ(pressed(element(commandButtonId("time.minute") + i)), i == c.pressedSpeed)
                    << i;
            EXPECT_EQ(pressed(element(commandButtonId("time.pause"))), c.paused);
            EXPECT_EQ(pressed(element(commandButtonId("time.reverse"))), c.backwards);
            EXPECT_STREQ(element(idTimeStateText)->getText(), c.state);
        }
    }
}

TEST_F(ViewerTest, NowKeyAndButtonReturnToThePresentRunningForwards) {
    for (bool byButton : {false, true}) {
        simulationClock().setJdUt(1538507.0);
        simulationClock().setRate(-86400.0); // R then 3 before
        frame();
        if (byButton)
            clickId(commandButtonId("time.now"));
        else
            EXPECT_TRUE(keyDownResult(KEY_KEY_N));
        EXPECT_NEAR(simulationClock().jdUt(), currentJulianDate(), 60.0 / 86400.0) << byButton;
        EXPECT_EQ(simulationClock().rate(), 60.0);
        frame();
        EXPECT_STREQ(element(idTimeStateText)->getText(), L"");
    }
}

TEST_F(ViewerTest, EachFrameMovesTheClockAtItsRate) {
    simulationClock().setRate(86400.0);
    frame();
    const double before = simulationClock().jdUt();
    usleep(100000);
    frame();
    // A tenth of a real second or a little more at a day per second.
    const double movedDays = simulationClock().jdUt() - before;
    EXPECT_GE(movedDays, 0.1);
    EXPECT_LT(movedDays, 0.5);
    // The engine timer's speed plays no part.
    appContext.timer->setSpeed(0.0f);
    usleep(20000);
    frame();
    EXPECT_GT(simulationClock().jdUt(), before + movedDays);
    // The engine's timer speed is one for the whole process: later tests expect real time.
    appContext.timer->setSpeed(1.0f);
}

TEST_F(ViewerTest, FadesLastOneRealSecondWhateverTheTimeSpeed) {
    // The fader counts the engine timer's real milliseconds; the clock's rate plays no part.
    for (EKEY_CODE speedKey : {KEY_KEY_1, KEY_KEY_5, KEY_KEY_P, KEY_KEY_R, KEY_KEY_0}) {
        EXPECT_TRUE(keyDownResult(speedKey));
        EXPECT_TRUE(keyDownResult(KEY_ESCAPE));
        EXPECT_TRUE(frameAfter(900)) << speedKey;
        EXPECT_FALSE(frameAfter(200)) << speedKey;
    }
}

TEST_F(ViewerTest, TimePanelNamesTheZoneAndHidesInTheGalaxyView) {
    withTimeZone("JST-9", [&] {
        frame();
        EXPECT_STREQ(element(idTimeZoneText)->getText(), L"Local time (UTC+9)");
        pressKey(KEY_KEY_P);
        clickId(commandButtonId("view.galaxy"));
        frame();
        EXPECT_STREQ(element(idTimeZoneText)->getText(), L"");
        EXPECT_STREQ(element(idTimeStateText)->getText(), L"");
        clickId(commandButtonId("view.galaxy"));
        frame();
        EXPECT_STREQ(element(idTimeStateText)->getText(), L"PAUSED");
    });
}

TEST_F(ViewerTest, TimeButtonsSitUnderTheSpeedsWithToolTips) {
    struct Case {
        s32 id;
        core::rect<s32> area;
        const wchar_t* tip;
    } cases[] = {
        {commandButtonId("time.minute"), core::rect<s32>(770, 218, 790, 240),
         L"1 minute per second (key 1)"},
        {commandButtonId("time.month"), core::rect<s32>(770, 336, 790, 375),
         L"30 days per second (key 5)"},
        {commandButtonId("time.pause"), core::rect<s32>(770, 381, 790, 401),
         L"Pause or resume (key P)"},
        {commandButtonId("time.reverse"), core::rect<s32>(770, 405, 790, 425),
         L"Run time backwards or forwards again (key R)"},
        {commandButtonId("time.now"), core::rect<s32>(770, 429, 790, 449),
         L"Back to now, running forwards at 1 minute per second (key N)"},
        {commandButtonId("time.date"), core::rect<s32>(770, 453, 790, 473),
         L"Set the date and time (key T)"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(element(c.id), nullptr) << c.id;
        EXPECT_EQ(element(c.id)->getAbsolutePosition(), c.area) << c.id;
        EXPECT_STREQ(element(c.id)->getToolTipText().c_str(), c.tip);
    }
}
