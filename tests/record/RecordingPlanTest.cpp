// A recording's output by its file name, its frame folder and names, and its frames' moments.
#include "record/RecordingPlan.h"

#include <gtest/gtest.h>

TEST(RecordingPlan, ChoosesTheOutputByTheFileName) {
    const struct {
        const char* file;
        bool accepted;
        RecordingOutput output;
        const char* folder;
    } cases[] = {
        {"out.mp4", true, RecordingOutput::mp4, "out-frames"},
        {"/tmp/Talk.WebM", true, RecordingOutput::webm, "/tmp/Talk-frames"},
        {"film", true, RecordingOutput::pngFolder, "film"},
        {"film/", true, RecordingOutput::pngFolder, "film"},
        {"v1.2/film", true, RecordingOutput::pngFolder, "v1.2/film"},
        {"out.mov", false, RecordingOutput::pngFolder, ""},
        {"frames.png", false, RecordingOutput::pngFolder, ""},
    };
    for (const auto& c : cases) {
        RecordingPlan plan;
        plan.file = c.file;
        EXPECT_EQ(c.accepted, recordingOutputOf(c.file, plan.output)) << c.file;
        if (!c.accepted)
            continue;
        EXPECT_EQ(c.output, plan.output) << c.file;
        EXPECT_EQ(c.folder, recordingFrameFolder(plan)) << c.file;
    }
    EXPECT_EQ("frame-000042.png", recordingFrameName(42));
    EXPECT_EQ("frame-1000000.png", recordingFrameName(1000000));
}

TEST(RecordingPlan, CountsFramesAndReadsARange) {
    RecordingPlan plan;
    plan.seconds = 4.0;
    plan.fps = 25.0;
    EXPECT_EQ(100, recordingFrameCount(plan));
    plan.seconds = 0.001; // shorter than a frame: still one
    EXPECT_EQ(1, recordingFrameCount(plan));
    long long from = -1, to = -1;
    std::string why;
    EXPECT_TRUE(parseFrameRange("0-0", from, to, why));
    EXPECT_TRUE(parseFrameRange("1500-2999", from, to, why));
    EXPECT_EQ(1500, from);
    EXPECT_EQ(2999, to);
    for (const char* bad : {"", "-", "5", "5-", "-5", "a-b", "1-2-3", " 1-2", "9999999999999999-1"})
        EXPECT_FALSE(parseFrameRange(bad, from, to, why)) << bad;
    EXPECT_FALSE(parseFrameRange("7-3", from, to, why));
    EXPECT_NE(std::string::npos, why.find("ends before it begins"));
}

// A frame's moment depends on its number alone: no drift from adding frame lengths, so frame n of
// a share is frame n of the whole however far into a long film it lies.
TEST(RecordingPlan, FrameMomentsAreExactMultiples) {
    EXPECT_EQ(0u, frameCameraMs(0, 30.0));
    EXPECT_EQ(33u, frameCameraMs(1, 30.0));
    EXPECT_EQ(67u, frameCameraMs(2, 30.0));
    EXPECT_EQ(3600000u, frameCameraMs(108000, 30.0)); // an hour at 30 frames a second
    EXPECT_EQ(86400.0 * 4.0, frameSimulatedSeconds(100, 25.0, 86400.0));
    EXPECT_EQ(-3600.0, frameSimulatedSeconds(25, 25.0, -3600.0));
}
