// The start-up profile: phases in order, work counted once when nested, nothing after the first
// frame, and the line the log and the benchmark read.
#include "base/StartupProfile.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <unistd.h>

TEST(StartupProfile, RecordsPhasesAndWorkUntilTheFirstFrame) {
    beginStartupProfile();
    usleep(2000);
    markStartupPhase("device");
    {
        StartupWorkTimer outer(StartupWork::textures);
        // A texture fetched inside another texture's fetch (a sky box side) is not counted twice.
        StartupWorkTimer inner(StartupWork::textures);
        usleep(3000);
    }
    markStartupPhase("maps");
    std::string logged = TestEngine::captureLog([] { finishStartupProfile("draw"); });
    EXPECT_FALSE(startupProfileRecording());

    const std::vector<StartupPhase>& phases = startupPhases();
    ASSERT_EQ(3u, phases.size());
    EXPECT_EQ("device", phases[0].name);
    EXPECT_EQ("maps", phases[1].name);
    EXPECT_EQ("draw", phases[2].name);
    EXPECT_GE(phases[0].ms, 2.0);
    EXPECT_GE(phases[1].ms, 3.0);
    EXPECT_GT(phases[2].peakRssMb, 1.0);
    const double textures = startupWorkMs(StartupWork::textures);
    EXPECT_GE(textures, 3.0);
    EXPECT_LE(textures, phases[1].ms);
    EXPECT_EQ(0.0, startupWorkMs(StartupWork::meshes));
    EXPECT_NE(std::string::npos, logged.find("Start-up: device "));
    EXPECT_NE(std::string::npos, logged.find("of which meshes 0 ms, textures "));
    EXPECT_NE(std::string::npos, logged.find("MiB"));

    // Frames after the first add nothing: neither phases nor work nor a second log line.
    {
        StartupWorkTimer late(StartupWork::stars);
        usleep(1000);
    }
    markStartupPhase("later");
    EXPECT_EQ("", TestEngine::captureLog([] { finishStartupProfile("again"); }));
    EXPECT_EQ(3u, startupPhases().size());
    EXPECT_EQ(0.0, startupWorkMs(StartupWork::stars));
}
