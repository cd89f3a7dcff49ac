// The start-up profile: phase marks, work timers and the line that reports them.
#include "base/StartupProfile.h"

#include "base/Log.h"

#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace {

constexpr int workCount = static_cast<int>(StartupWork::count);
const char* const workNames[workCount] = {"meshes", "textures", "stars", "theories"};

struct Profile {
    bool recording = false;
    double lastMarkMs = 0.0;
    std::vector<StartupPhase> phases;
    double workMs[workCount] = {};
    int depth[workCount] = {};
};

Profile profile;

double monotonicMs() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double peakRssMb() {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

void appendf(std::string& line, const char* format, const char* name, double value) {
    char part[96];
    snprintf(part, sizeof(part), format, name, value);
    line += part;
}

} // namespace

void beginStartupProfile() {
    profile = Profile();
    profile.recording = true;
    profile.lastMarkMs = monotonicMs();
}

void markStartupPhase(const char* name) {
    if (!profile.recording)
        return;
    double now = monotonicMs();
    profile.phases.push_back({name, now - profile.lastMarkMs, peakRssMb()});
    profile.lastMarkMs = now;
}

void finishStartupProfile(const char* lastPhase) {
    if (!profile.recording)
        return;
    markStartupPhase(lastPhase);
    profile.recording = false;
    logDetail("Start-up: %s.", startupProfileLine().c_str());
}

bool startupProfileRecording() {
    return profile.recording;
}

const std::vector<StartupPhase>& startupPhases() {
    return profile.phases;
}

double startupWorkMs(StartupWork work) {
    return profile.workMs[static_cast<int>(work)];
}

const char* startupWorkName(StartupWork work) {
    return workNames[static_cast<int>(work)];
}

std::string startupProfileLine() {
    std::string line;
    double total = 0.0;
    for (const StartupPhase& phase : profile.phases) {
        appendf(line, line.empty() ? "%s %.0f ms" : ", %s %.0f ms", phase.name.c_str(), phase.ms);
        total += phase.ms;
    }
    appendf(line, "; %s %.0f ms; of which", "in all", total);
    for (int work = 0; work < workCount; ++work)
        appendf(line, work ? ", %s %.0f ms" : " %s %.0f ms", workNames[work], profile.workMs[work]);
    double peak = profile.phases.empty() ? 0.0 : profile.phases.back().peakRssMb;
    appendf(line, "; %s %.1f MiB", "peak memory", peak);
    return line;
}

StartupWorkTimer::StartupWorkTimer(StartupWork kind)
    : work(kind), startMs(0.0),
      counting(profile.recording && profile.depth[static_cast<int>(kind)] == 0) {
    if (!profile.recording)
        return;
    ++profile.depth[static_cast<int>(work)];
    if (counting)
        startMs = monotonicMs();
}

StartupWorkTimer::~StartupWorkTimer() {
    int index = static_cast<int>(work);
    if (profile.depth[index] > 0)
        --profile.depth[index];
    if (counting && profile.recording)
        profile.workMs[index] += monotonicMs() - startMs;
}
