// What a recording renders: its frames, their rate, the part of them this run writes, where the
// frames and the video go, and the moment of each frame in simulated and camera time.
#pragma once

#include <cstdint>
#include <string>

// How the frames leave the program: a video through ffmpeg, chosen by the file's ending, or a
// folder of numbered PNG files.
enum class RecordingOutput { mp4, webm, pngFolder };

struct RecordingPlan {
    std::string file; // as given: a .mp4 or .webm file, or a folder
    RecordingOutput output = RecordingOutput::pngFolder;
    double seconds = 0.0; // length of the recording
    double fps = 25.0;    // frames a second
    long long first = 0;  // the first frame this run writes
    long long last = -1;  // the last one; -1: the recording's last frame
    bool partial = false; // --frames was given: only PNG files, numbered as in the whole
};

// The frames per second a recording takes, and its longest length in frames.
constexpr double lowestFps = 1.0, highestFps = 240.0;
constexpr long long mostFrames = 1000000;

// The number of frames of the whole recording: its length times its rate, rounded, at least one.
long long recordingFrameCount(const RecordingPlan& plan);

// The output a file name asks for: .mp4 or .webm (any case) a video, a name whose last part has no
// ending (or ends in '/') a folder of PNG files. False for any other ending.
bool recordingOutputOf(const std::string& file, RecordingOutput& output);

// The folder the PNG frames go to: the folder itself, or beside a video "NAME-frames".
std::string recordingFrameFolder(const RecordingPlan& plan);

// The name of frame n in its folder: frame-000042.png.
std::string recordingFrameName(long long n);

// Reads --frames FROM-TO: two whole numbers from 0, FROM not after TO. False with why.
bool parseFrameRange(const std::string& text, long long& from, long long& to, std::string& why);

// Simulated seconds and camera milliseconds of frame n: exact multiples of the frame's length,
// computed from n alone, so that any part of a recording renders as the same frames of the whole.
double frameSimulatedSeconds(long long n, double fps, double clockRate);
std::uint32_t frameCameraMs(long long n, double fps);
