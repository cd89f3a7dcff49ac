// The recording's progress line.
#include "record/RecordingProgress.h"

#include <gtest/gtest.h>

TEST(RecordingProgress, ShowsFramesRateAndTimeLeft) {
    EXPECT_EQ("Recording: 0/100 frames [                    ]", recordingProgressLine(0, 100, 0.0));
    EXPECT_EQ("Recording: 40/100 frames [########            ] 20.0 frames/s, 0:03 left",
              recordingProgressLine(40, 100, 2.0));
    EXPECT_EQ("Recording: 100/6000 frames [                    ] 1.0 frames/s, 98:20 left",
              recordingProgressLine(100, 6000, 100.0));
}
