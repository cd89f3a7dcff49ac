// The clock's controls on a clock of their own: the step by the real time between frames, and
// pause, reverse, the speed steps and the ladder with the rate they resume at, back to now and the
// day steps.
#include "clock/ClockControls.h"
#include "clock/LocalTime.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(ClockControls, AdvancesByTheRealTimeBetweenFrames) {
    // Real times in milliseconds, as the engine's real-time clock gives them; it wraps at 2^32.
    struct Case {
        std::uint32_t realTime;
        double rate;
        double movedSeconds;
    } cases[] = {
        {1000, 60.0, 0.0}, // the first step only takes the time
        {1500, 60.0, 30.0},      {2500, -86400.0, -86400.0},    {2500, 60.0, 0.0},
        {4294967000u, 0.0, 0.0}, {200, 3600.0, 0.496 * 3600.0},
    };
    SimClock clock(2451545.0);
    ClockControls controls(clock);
    for (const Case& c : cases) {
        clock.setRate(c.rate);
        const double before = clock.jdUt();
        controls.advanceToRealTime(c.realTime);
        EXPECT_NEAR((clock.jdUt() - before) * 86400.0, c.movedSeconds, 1e-3) << c.realTime;
    }
}

TEST(ClockControls, PauseKeepsTheRateToResumeAtAndResetForgetsIt) {
    SimClock clock(2451545.0, 3600.0);
    ClockControls controls(clock);
    controls.reverse();
    controls.togglePause();
    EXPECT_TRUE(controls.paused());
    EXPECT_TRUE(controls.backwards());
    EXPECT_EQ(controls.speed(), 3600.0);
    controls.runAtStep(4); // resumes, backwards still
    EXPECT_EQ(clock.rate(), -2592000.0);
    controls.runAtStep(5); // no such step
    EXPECT_EQ(clock.rate(), -2592000.0);
    controls.togglePause();
    controls.reset();
    controls.togglePause(); // resumes at the start-up rate
    EXPECT_EQ(clock.rate(), ClockControls::defaultRate);
}

TEST(ClockControls, BackToNowRunsForwardsAtTheStartUpRate) {
    // Reversed, fast or paused before: now is the present, going on forwards.
    struct Case {
        double rate;
        bool pausedBefore;
    } cases[] = {{-86400.0, false}, {2592000.0, false}, {-3600.0, true}};
    for (const Case& c : cases) {
        SimClock clock(2451545.0, c.rate);
        ClockControls controls(clock);
        if (c.pausedBefore)
            controls.togglePause();
        controls.backToNow();
        EXPECT_NEAR(clock.jdUt(), currentJulianDate(), 1.0 / 86400.0);
        EXPECT_EQ(clock.rate(), ClockControls::defaultRate) << c.rate;
        controls.togglePause();
        controls.togglePause();
        EXPECT_EQ(clock.rate(), ClockControls::defaultRate) << c.rate;
    }
}

TEST(ClockControls, SlowerAndFasterClimbTheLadderKeepingTheDirection) {
    struct Case {
        double rateBefore;
        bool faster;
        double rateAfter;
    } cases[] = {
        {60.0, true, 300.0},
        {60.0, false, 30.0},
        {-86400.0, true, -172800.0},
        {-86400.0, false, -43200.0},
        {1.0, false, 1.0},
        {31557600.0, true, 31557600.0},
        {347.0, true, 900.0},
        {347.0, false, 300.0}, // between rungs, as an event's
        {0.5, true, 1.0},
    };
    for (const Case& c : cases) {
        SimClock clock(2451545.0, c.rateBefore);
        ClockControls controls(clock);
        c.faster ? controls.faster() : controls.slower();
        EXPECT_EQ(clock.rate(), c.rateAfter) << c.rateBefore << (c.faster ? " faster" : " slower");
    }
    // Paused, it resumes one rung on from the rate it would have resumed at.
    SimClock clock(2451545.0, -3600.0);
    ClockControls controls(clock);
    controls.togglePause();
    controls.faster();
    EXPECT_EQ(clock.rate(), -10800.0);
}

TEST(ClockControls, StepsMoveTheClockAndKeepItsRate) {
    SimClock clock(2451545.0, 0.0);
    ClockControls controls(clock);
    controls.step(1.0);
    controls.step(-ClockControls::siderealDayDays);
    EXPECT_NEAR((clock.jdUt() - 2451545.0) * 86400.0, 86400.0 - 86164.0905, 1e-3);
    EXPECT_TRUE(controls.paused());
    controls.step(-1e7); // stops at the first moment the clock knows
    EXPECT_EQ(clock.jdUt(), SimClock::firstJd);
}
