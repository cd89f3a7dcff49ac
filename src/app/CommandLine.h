// The program's command line: one parser for every option, its help text and its errors.
#pragma once

#include "events/Event.h"
#include "record/RecordingPlan.h"

#include <string>

struct CommandLine {
    enum class Action { run, help, version, error };
    Action action = Action::run;
    // Why the arguments were refused, naming the argument (Action::error only).
    std::string error;

    std::string dataFolder;     // --data DIR
    std::string configFile;     // --config FILE
    int width = 0, height = 0;  // --size WxH; 0 when not given
    std::string screenshotFile; // --screenshot FILE (.png, .jpg or .jpeg)
    std::string lookFrom;       // --look-from NAME
    std::string lookAt;         // --look-at NAME
    double fovDegrees = 0.0;    // --fov DEG; 0 when not given
    std::string date;           // --date TEXT, kept as typed
    int layout = -1;            // --layout overview|true: 0 or 1; -1 when not given
    bool hasTimeSpeed = false;  // --time-speed S
    double timeSpeed = 0.0;
    bool printPositions = false;                 // --print-positions
    std::string printObject;                     // --print-object NAME
    bool verbose = false;                        // --verbose
    bool listEvents = false;                     // --events FROM TO
    double eventsFromUt = 0.0, eventsToUt = 0.0; // the two moments, Julian dates (UT)
    bool hasEventKinds = false;                  // --kind K,...
    EventKindSet eventKinds = 0;

    // --place NAME|LAT,LON[,HEIGHT_M]|BODY:LAT,LON: where the observer stands, as placeText
    // gives it; empty when not given.
    std::string place;
    bool printSky = false; // --print-sky, with a --place on the Earth
    bool ground = false;   // --ground: start standing at the place
    // A recording: --record FILE --duration SECONDS [--fps N] [--frames FROM-TO], at --size.
    bool recording = false;
    RecordingPlan record;
    bool hasDuration = false, hasFps = false, hasFrames = false;
    // A view passed on: --view TEXT, or a picture of the program (a .png) that carries one.
    std::string view;
    // A tour to play: --tour FILE; with --record its length is the recording's unless --duration.
    std::string tour;
    // The comets and asteroids the user adds and takes away.
    std::string addElementsFile; // --add-elements FILE
    double maxMagnitude = 1e9;   // --max-magnitude M: only bodies this bright or brighter
    std::string removeElements;  // --remove-elements NAME
};

// Reads the arguments after the program name. Options take their value as the next argument or
// after '=' (--size=1024x768); --events takes two, FROM as either and TO as the next argument.
// Never prints; a refused command line has action error.
CommandLine parseCommandLine(int argc, const char* const* argv);

// The text --help prints: usage and every option.
const char* commandLineHelp();

// The program's version, as --version prints it.
const char* programVersion();

// The command line of this run, set once at start.
const CommandLine& launchOptions();
void setLaunchOptions(const CommandLine& options);
