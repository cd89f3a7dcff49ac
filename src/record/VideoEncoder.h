// Making a video of a folder of numbered PNG frames with Debian's ffmpeg program.
#pragma once

#include "record/RecordingPlan.h"

#include <string>
#include <vector>

// The path of the ffmpeg program on PATH, or empty when there is none.
std::string findFfmpeg();

// The arguments after the program's name that encode the first `frames` frames of the plan's
// folder (none left from an earlier, longer recording) to its file:
// H.264 in MP4 or VP9 in WebM, frames padded to even sides as the codecs' colour format needs.
std::vector<std::string> ffmpegArguments(const RecordingPlan& plan, long long frames);

// Runs ffmpeg (no shell between) and waits for it. False with why: it could not start, was
// stopped by a signal or ended with an exit code other than 0.
bool runFfmpeg(const std::string& program, const std::vector<std::string>& arguments,
               std::string& why);
