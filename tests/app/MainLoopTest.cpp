// The main loop's branches: when a pass draws, yields or stops.
#include "app/MainLoop.h"
#include "base/AppContext.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

int updates = 0;
bool keepGoing = true;
bool countingUpdate() {
    ++updates;
    return keepGoing;
}

struct LoopCase {
    bool active;
    bool background;
    bool updateResult;
    int expectedUpdates;
    bool expectedResult;
};

TEST(MainLoop, DrawsWhenActiveOrInBackgroundAndStopsOnRequest) {
    const LoopCase cases[] = {
        {true, false, true, 1, true},   // active window: one frame
        {false, false, true, 0, true},  // inactive: only yields
        {false, true, true, 1, true},   // inactive with background rendering: drawn like active
        {true, false, false, 1, false}, // the update asks to stop
    };
    TestEngine engine;
    for (const LoopCase& c : cases) {
        updates = 0;
        keepGoing = c.updateResult;
        appContext.backgroundRendering = c.background;
        EXPECT_EQ(c.expectedResult, runLoopPass(appContext, c.active, countingUpdate));
        EXPECT_EQ(c.expectedUpdates, updates) << "active " << c.active << " bg " << c.background;
    }
}

} // namespace
