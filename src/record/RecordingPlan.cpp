// The frames of a recording and the names and moments they take.
#include "record/RecordingPlan.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace {

std::string lowered(const std::string& text) {
    std::string low = text;
    for (char& c : low)
        c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return low;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Whole decimal digits only, at most 15 of them.
bool readWhole(const std::string& text, long long& value) {
    if (text.empty() || text.size() > 15)
        return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

} // namespace

long long recordingFrameCount(const RecordingPlan& plan) {
    const double frames = std::llround(plan.seconds * plan.fps);
    return frames < 1 ? 1 : static_cast<long long>(frames);
}

bool recordingOutputOf(const std::string& file, RecordingOutput& output) {
    const std::string low = lowered(file);
    if (endsWith(low, ".mp4")) {
        output = RecordingOutput::mp4;
        return true;
    }
    if (endsWith(low, ".webm")) {
        output = RecordingOutput::webm;
        return true;
    }
    const size_t slash = file.find_last_of('/');
    const std::string last = slash == std::string::npos ? file : file.substr(slash + 1);
    if (last.find('.') != std::string::npos && last != "." && last != "..")
        return false;
    output = RecordingOutput::pngFolder;
    return true;
}

std::string recordingFrameFolder(const RecordingPlan& plan) {
    if (plan.output == RecordingOutput::pngFolder) {
        std::string folder = plan.file;
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        return folder;
    }
    const size_t dot = plan.file.find_last_of('.');
    return plan.file.substr(0, dot) + "-frames";
}

std::string recordingFrameName(long long n) {
    char name[32];
    snprintf(name, sizeof(name), "frame-%06lld.png", n);
    return name;
}

bool parseFrameRange(const std::string& text, long long& from, long long& to, std::string& why) {
    const size_t dash = text.find('-');
    if (dash == std::string::npos || !readWhole(text.substr(0, dash), from) ||
        !readWhole(text.substr(dash + 1), to)) {
        why = "must be FROM-TO, two frame numbers counted from 0, such as 0-249";
        return false;
    }
    if (to < from) {
        why = "ends before it begins: TO must not be less than FROM";
        return false;
    }
    return true;
}

double frameSimulatedSeconds(long long n, double fps, double clockRate) {
    return static_cast<double>(n) / fps * clockRate;
}

std::uint32_t frameCameraMs(long long n, double fps) {
    return static_cast<std::uint32_t>(std::llround(static_cast<double>(n) * 1000.0 / fps));
}
