// The progress line of a recording.
#include "record/RecordingProgress.h"

#include <cmath>
#include <cstdio>

std::string recordingProgressLine(long long done, long long total, double elapsedSeconds) {
    constexpr int barWidth = 20;
    const int filled =
        total > 0 ? static_cast<int>(static_cast<double>(done) * barWidth / total) : barWidth;
    std::string bar(static_cast<size_t>(filled), '#');
    bar.resize(barWidth, ' ');
    char line[160];
    int n =
        snprintf(line, sizeof(line), "Recording: %lld/%lld frames [%s]", done, total, bar.c_str());
    if (elapsedSeconds >= 1.0 && done > 0) {
        const double rate = static_cast<double>(done) / elapsedSeconds;
        const long long left = std::llround(static_cast<double>(total - done) / rate);
        snprintf(line + n, sizeof(line) - n, " %.1f frames/s, %lld:%02lld left", rate, left / 60,
                 left % 60);
    }
    return line;
}
