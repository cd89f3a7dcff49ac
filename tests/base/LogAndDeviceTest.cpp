// Log routing and renderer fallback.
#include "base/EngineDevice.h"
#include "base/Log.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace irr;

namespace {

// Catches the log events the engine logger offers to the receiver before printing.
class LogCatcher : public IEventReceiver {
  public:
    bool OnEvent(const SEvent& event) override {
        if (event.EventType == EET_LOG_TEXT_EVENT)
            lines.push_back(event.LogEvent.Text);
        return false;
    }
    std::vector<std::string> lines;
};

TEST(LogMessage, GoesToTheConsoleBeforeTheDeviceExists) {
    initAppContext(appContext);
    std::string out = TestEngine::captureLog([] { logMessage("Map %s loaded.", "maps/sun.xml"); });
    EXPECT_EQ("Map maps/sun.xml loaded.\n", out);
}

TEST(LogMessage, GoesThroughTheEngineLoggerAfterwards) {
    TestEngine engine;
    LogCatcher catcher;
    appContext.device->setEventReceiver(&catcher);
    TestEngine::captureLog([] { logMessage("Light %s loaded.", "Sun_Light"); });
    appContext.device->setEventReceiver(nullptr);
    ASSERT_EQ(1u, catcher.lines.size());
    EXPECT_EQ("Light Sun_Light loaded.", catcher.lines[0]);
}

TEST(LogMessage, DetailsGoToTheLogFileAndToTheTerminalOnlyWhenVerbose) {
    initAppContext(appContext);
    const std::string file = makeScratchDir("log_file") + "/state/orbivane/orbivane.log";
    ASSERT_TRUE(openLogFile(file.c_str()));
    setVerboseLog(false);
    const std::string quiet = TestEngine::captureLog([] {
        logDetail("Map %s loaded.", "maps/sun.xml");
        logMessage("ERROR: Map file %s could not be opened!", "maps/moon.xml");
    });
    // The engine's own information lines stay off the terminal; its warnings do not.
    const bool engineInfoKept = takeEngineLogLine("Loaded texture: x.png", true);
    const bool engineWarningKept = takeEngineLogLine("Could not open file: y.png", false);
    setVerboseLog(true);
    const std::string loud = TestEngine::captureLog([] { logDetail("Map %s loaded.", "m"); });
    closeLogFile();
    EXPECT_EQ("ERROR: Map file maps/moon.xml could not be opened!\n", quiet);
    EXPECT_TRUE(engineInfoKept);
    EXPECT_FALSE(engineWarningKept);
    EXPECT_EQ("Map m loaded.\n", loud);
    EXPECT_EQ("Map maps/sun.xml loaded.\nERROR: Map file maps/moon.xml could not be opened!\n"
              "Loaded texture: x.png\nCould not open file: y.png\nMap m loaded.\n",
              readTextFile(file));
}

TEST(LogMessage, TheErrorsSinceTheLogOpenedAreCountedAndTheFirstKept) {
    initAppContext(appContext);
    const std::string file = makeScratchDir("log_errors") + "/orbivane.log";
    TestEngine::captureLog([&] {
        ASSERT_TRUE(openLogFile(file.c_str()));
        for (int i = 0; i < 6; ++i)
            logMessage("ERROR: fault %d", i);
        logMessage("Loaded, no fault");
        logDetail("ERROR: in detail only");
    });
    EXPECT_EQ(6, errorLineCount());
    ASSERT_EQ(4u, firstErrorLines().size());
    EXPECT_EQ("fault 0", firstErrorLines()[0]);
    EXPECT_EQ(file, logFilePath());
    // A new log, a new count.
    ASSERT_TRUE(openLogFile(file.c_str()));
    EXPECT_EQ(0, errorLineCount());
    closeLogFile();
    EXPECT_EQ("", logFilePath());
}

TEST(LogMessage, OverlongLineIsCutAtTheBuffer) {
    initAppContext(appContext);
    std::string longText(5000, 'a');
    std::string out = TestEngine::captureLog([&] { logMessage("%s", longText.c_str()); });
    EXPECT_EQ(std::string(1023, 'a') + "\n", out);
}

TEST(EngineDevice, EveryFailedRendererIsLoggedAndNoDeviceIsReported) {
    // Without a display no windowed renderer can start; all four tries must be reported.
    const char* display = getenv("DISPLAY");
    std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    initAppContext(appContext);
    appContext.driverType = video::EDT_DIRECT3D9;
    bool created = true;
    std::string log = TestEngine::captureLog([&] { created = createEngineDevice(appContext); });
    if (!saved.empty())
        setenv("DISPLAY", saved.c_str(), 1);
    EXPECT_FALSE(created);
    EXPECT_EQ(nullptr, appContext.device);
    for (const char* name : {"direct3d9", "opengl", "burningsvideo", "software"})
        EXPECT_NE(std::string::npos,
                  log.find(std::string("ERROR: The ") + name + " renderer could not be started."))
            << name;
}

TEST(EngineDevice, NullRendererFillsTheRecord) {
    initAppContext(appContext);
    appContext.driverType = video::EDT_NULL;
    ASSERT_TRUE(createEngineDevice(appContext));
    EXPECT_NE(nullptr, appContext.smgr);
    EXPECT_NE(nullptr, appContext.collisionManager);
    EXPECT_NE(nullptr, appContext.skin);
    EXPECT_NE(nullptr, appContext.timer);
    EXPECT_NE(nullptr, appContext.logger);
    appContext.logger = nullptr;
    appContext.device->drop();
    initAppContext(appContext);
}

} // namespace
