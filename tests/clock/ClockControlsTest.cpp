// The clock's controls on a clock of their own: the step by the real time between frames, and
// pause, reverse and the speed steps with the rate they resume at.
#include "clock/ClockControls.h"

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
