// A normal start and exit on the NULL renderer, through the shell's own start-up and shutdown,
// leaves none of the program's objects behind. In the sanitizer build LeakSanitizer checks the
// heap right after the shutdown (and again when the process ends).
#include "robust/ProgramRun.h"

#include "app/Application.h"
#include "map/GameMap.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define ORBIVANE_LEAK_CHECK 1
#endif

using namespace irr;

TEST(StartupLeak, NormalStartAndExitLeaveNothingBehind) {
    const std::string dir = makeWorkFolder("startup_leak", runtimeOrFixture());
    writeTextFile(dir + "/config.dat", "drivertype null\r\n");
    {
        ProgramRun run(dir);
        const std::string log =
            TestEngine::captureLog([&] { run.started = startApplication(appContext); });
        ASSERT_TRUE(run.started) << log;
        EXPECT_EQ(video::EDT_NULL, appContext.driverType);
        EXPECT_GT(appContext.map->getObjectCount(), 0) << log;
        for (int i = 0; i < 5; ++i)
            ASSERT_TRUE(run.pass(300));
        EXPECT_TRUE(run.endsOnEscape());
        run.shutDown();
        EXPECT_EQ(nullptr, appContext.device);
        EXPECT_EQ(nullptr, appContext.map);
        EXPECT_EQ(nullptr, appContext.eventReceiver);
    }
#ifdef ORBIVANE_LEAK_CHECK
    EXPECT_EQ(0, __lsan_do_recoverable_leak_check()) << "LeakSanitizer found leaks, see above";
#endif
}
