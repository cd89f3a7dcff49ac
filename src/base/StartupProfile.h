// Where the way to the first frame goes: the start-up phases in order (each timed from the end of
// the one before) with the peak resident memory at their end, and the time that kinds of work
// (textures, meshes, stars, theory files) took across the phases; the fonts are most of the
// interface's phase. The first drawn frame ends the recording and logs it as one detail line.
#pragma once

#include <string>
#include <vector>

enum class StartupWork { meshes, textures, stars, theories, count };

struct StartupPhase {
    std::string name;
    double ms;
    double peakRssMb;
};

// Starts a fresh profile: the next phase is timed from now.
void beginStartupProfile();
// Ends the phase called name (timed from the last mark); nothing once the profile is finished.
void markStartupPhase(const char* name);
// Marks the first frame's phase, logs the profile and stops recording; once per profile.
void finishStartupProfile(const char* lastPhase);
bool startupProfileRecording();

const std::vector<StartupPhase>& startupPhases();
double startupWorkMs(StartupWork work);
const char* startupWorkName(StartupWork work);
// "device 171 ms, maps 240 ms, ...; in all 700 ms; of which meshes 20 ms, ...; peak memory 150.2
// MiB"
std::string startupProfileLine();

// Adds the time from its making to its end to a kind of work while the profile records; a timer
// inside another of the same kind adds nothing of its own.
class StartupWorkTimer {
  public:
    explicit StartupWorkTimer(StartupWork work);
    ~StartupWorkTimer();
    StartupWorkTimer(const StartupWorkTimer&) = delete;
    StartupWorkTimer& operator=(const StartupWorkTimer&) = delete;

  private:
    StartupWork work;
    double startMs;
    bool counting;
};
