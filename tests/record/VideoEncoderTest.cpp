// The ffmpeg run: how a program that fails or cannot run is told.
#include "record/VideoEncoder.h"

#include <gtest/gtest.h>

TEST(VideoEncoder, SaysHowTheProgramFailed) {
    std::string why;
    EXPECT_TRUE(runFfmpeg("/bin/true", {"-y"}, why));
    EXPECT_FALSE(runFfmpeg("/bin/false", {}, why));
    EXPECT_EQ("ended with exit code 1", why);
    EXPECT_FALSE(runFfmpeg("/nonexistent/ffmpeg", {}, why));
    EXPECT_EQ("could not be run", why);
    EXPECT_FALSE(runFfmpeg("/bin/sh", {"-c", "kill -TERM $$"}, why));
    EXPECT_EQ("was stopped by signal 15", why);
}

TEST(VideoEncoder, ChoosesTheCodecByTheFileAndTakesOnlyTheRecordedFrames) {
    RecordingPlan plan;
    plan.file = "/tmp/talk.webm";
    plan.output = RecordingOutput::webm;
    std::vector<std::string> arguments = ffmpegArguments(plan, 100);
    const std::string line = [&] {
        std::string joined;
        for (const std::string& a : arguments)
            joined += a + " ";
        return joined;
    }();
    EXPECT_NE(std::string::npos, line.find("-i /tmp/talk-frames/frame-%06d.png"));
    EXPECT_NE(std::string::npos, line.find("libvpx-vp9"));
    EXPECT_NE(std::string::npos, line.find("-frames:v 100 /tmp/talk.webm"));
}
