// The recording's progress line on the terminal: frames done, rate and time left.
#pragma once

#include <string>

// "Recording: 40/100 frames [########            ] 31.5 frames/s, 0:02 left"; the rate and
// the time left are left out until a second has passed.
std::string recordingProgressLine(long long done, long long total, double elapsedSeconds);
