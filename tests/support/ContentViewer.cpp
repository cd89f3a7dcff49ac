// Building and running the viewer on the real content.
#include "support/ContentViewer.h"

#include "base/AppContext.h"
#include "clock/SimClock.h"
#include "map/ObjectLookup.h"
#include "nav/BodyCatalog.h"
#include "nav/NavState.h"
#include "nav/WorldDrawing.h"
#include "viewer/Viewer.h"
#include "viewer/ViewerState.h"

#include <unistd.h>

using namespace irr;

namespace {
u32 clockMs = 0;
u32 testClock() {
    return clockMs;
}
} // namespace

std::unique_ptr<TestEngine> ContentViewerTest::engine;
std::string ContentViewerTest::previousDir;

void ContentViewerTest::buildAt(double jdUt) {
    resetViewerState();
    setNavClock(testClock);
    clockMs = 1000;
    engine = std::make_unique<TestEngine>();
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof(cwd)), nullptr);
    previousDir = cwd;
    ASSERT_EQ(chdir(ORBIVANE_BINARY_DIR "/runtime"), 0);
    TestEngine::captureLog([] { buildViewer(); });
    simulationClock().setJdUt(jdUt);
    simulationClock().setRate(0.0);
}

void ContentViewerTest::TearDownTestSuite() {
    releaseDescriptionTable();
    resetViewerState();
    setNavClock(nullptr);
    engine.reset();
    EXPECT_EQ(chdir(previousDir.c_str()), 0);
}

void ContentViewerTest::advanceRealClock(u32 ms) {
    clockMs += ms;
}

void ContentViewerTest::framesFor(u32 ms) {
    for (u32 t = 0; t < ms; t += 16) {
        clockMs += 16;
        appContext.driver->beginScene(true, true, video::SColor(0));
        updateFrame();
        drawWorld();
        appContext.guienv->drawAll();
        appContext.driver->endScene();
    }
}

int ContentViewerTest::bodyNamed(const char* title) {
    for (int i = 0; i < static_cast<int>(bodies().size()); ++i)
        if (bodies()[i].title == title)
            return i;
    return -1;
}
