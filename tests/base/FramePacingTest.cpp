// The frame pacing decision, one rule per case.
#include "base/FramePacing.h"

#include <gtest/gtest.h>

namespace {

// Left alone in a still scene, window shown, time running, cap 60.
PacingInput quiet() {
    return PacingInput{false, true, 10.0, false, 60.0, 0.0, 60};
}

TEST(FramePacing, FullRateIdleRateOrNoFrame) {
    const struct {
        const char* name;
        void (*change)(PacingInput&);
        double interval;
    } cases[] = {
        {"left alone: the idle rate", [](PacingInput&) {}, 1.0 / idleFps},
        {"input just now: the cap", [](PacingInput& in) { in.sinceInput = 0.0; }, 1.0 / 60},
        {"input still recent", [](PacingInput& in) { in.sinceInput = quietAfterSeconds - 0.01; },
         1.0 / 60},
        {"a fade or a flight", [](PacingInput& in) { in.busy = true; }, 1.0 / 60},
        {"no cap at full rate", [](PacingInput& in) { in.busy = true, in.maxFps = 0; }, 0.0},
        {"cap 30", [](PacingInput& in) { in.busy = true, in.maxFps = 30; }, 1.0 / 30},
        {"sub-pixel motion stays idle", [](PacingInput& in) { in.motion = 1.5; }, 1.0 / idleFps},
        {"a pixel per frame sets the rate", [](PacingInput& in) { in.motion = 20.0; }, 1.0 / 20},
        {"fast motion: the cap", [](PacingInput& in) { in.motion = 900.0; }, 1.0 / 60},
        {"fast motion without a cap", [](PacingInput& in) { in.motion = 900.0, in.maxFps = 0; },
         1.0 / 900},
        {"time standing still", [](PacingInput& in) { in.clockRate = 0.0; }, stillInterval},
        {"time still, camera moving", [](PacingInput& in) { in.clockRate = 0.0, in.motion = 20; },
         1.0 / 20},
        {"backwards counts as running", [](PacingInput& in) { in.clockRate = -60.0; },
         1.0 / idleFps},
        {"minimised", [](PacingInput& in) { in.windowShown = false, in.busy = true; }, noFrame},
        {"in the background: drawn now and then, never left black",
         [](PacingInput& in) { in.inBackground = true, in.sinceInput = 0; }, backgroundInterval},
        {"in the background, time still: the still interval",
         [](PacingInput& in) { in.inBackground = true, in.clockRate = 0.0; }, stillInterval},
        {"in the background and minimised",
         [](PacingInput& in) { in.inBackground = true, in.windowShown = false; }, noFrame},
    };
    for (const auto& c : cases) {
        PacingInput in = quiet();
        c.change(in);
        EXPECT_DOUBLE_EQ(c.interval, frameInterval(in)) << c.name;
    }
}

} // namespace
