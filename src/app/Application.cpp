// Start-up and shutdown order of the program.
#include "app/Application.h"

#include "app/CommandLine.h"
#include "app/ElementsImport.h"
#include "app/EventsReport.h"
#include "app/GameEventReceiver.h"
#include "app/Launch.h"
#include "app/MainLoop.h"
#include "app/ObjectReport.h"
#include "app/PositionsReport.h"
#include "app/RecordingRun.h"
#include "app/SkyReport.h"
#include "base/AppContext.h"
#include "base/EngineDevice.h"
#include "base/LoadingHeap.h"
#include "base/Log.h"
#include "base/SettingsFile.h"
#include "base/StartupProfile.h"
#include "base/UserFolders.h"
#include "base/WindowSize.h"
#include "clock/DateParser.h"
#include "clock/LocalTime.h"
#include "clock/PathWorker.h"
#include "clock/SimClock.h"
#include "map/GameMap.h"
#include "map/ObjectLookup.h"
#include "nav/BodyCatalog.h"
#include "nav/CameraRig.h"
#include "nav/GroundView.h"
#include "place/CurrentPlace.h"
#include "viewer/GroundCommand.h"
#include "viewer/MessageBox.h"
#include "viewer/RememberedViewState.h"
#include "viewer/StartupChoices.h"
#include "viewer/StartupNotice.h"
#include "viewer/TourRun.h"
#include "viewer/ViewCapture.h"
#include "viewer/Viewer.h"
#include "viewer/WindowLayout.h"

#include <cstdio>

void shutDownApplication(AppContext& context) {
    releaseDescriptionTable();
    delete context.map;
    context.map = nullptr;
    // The engine may still log while it closes; it must not reach a deleted receiver.
    if (context.device)
        context.device->setEventReceiver(nullptr);
    delete context.eventReceiver;
    context.eventReceiver = nullptr;
    if (context.device) {
        // The logger dies with the device: later lines must go to the console again.
        context.logger = nullptr;
        context.device->closeDevice();
        context.device->drop();
        context.device = nullptr;
    }
    closeLogFile();
}

namespace {

// A saved size larger than the display (or than a renderer draws) would crash the renderer: the
// largest size that fits is used instead, and the file is left as it is.
void keepWindowOnDisplay(AppContext& context) {
    WindowLimit limit;
    displayWindowLimit(limit);
    if (windowFits(context.width, context.height, limit))
        return;
    int width = context.width, height = context.height;
    fitWindow(width, height, limit);
    logMessage("ERROR: The window size %dx%d of the settings is larger than the display "
               "(%dx%d); %dx%d is used.",
               context.width, context.height, limit.width, limit.height, width, height);
    context.width = width;
    context.height = height;
}

} // namespace

bool startApplication(AppContext& context) {
    // Log lines must reach a log file as they happen, not when a buffer fills or never on a crash.
    setvbuf(stdout, nullptr, _IOLBF, 0);
    beginStartupProfile();
    initAppContext(context);
    const CommandLine& line = launchOptions();
    setVerboseLog(line.verbose);
    openLogFile(userLogFile(currentUserEnvironment()).c_str());
    chooseFolders(line);
    readSettings(context);
    keepWindowOnDisplay(context);
    // A size for this run only (checked against the display before start-up): the Options dialog
    // reads and saves the file's own size.
    if (line.width > 0) {
        context.width = line.width;
        context.height = line.height;
    }
    context.eventReceiver = new GameEventReceiver();
    context.map = new GameMap();
    installXErrorHandler();
    if (!createEngineDevice(context)) {
        fprintf(stderr, "ERROR: Orbivane could not start: no renderer could open a window.\n");
        shutDownApplication(context);
        return false;
    }
    if (line.recording)
        holdClocksForRecording(context);
    markStartupPhase("device");
    beginLoadingHeap();
    buildViewer();
    endLoadingHeap();
    // A date typed far away must not freeze the window while the comets' and asteroids' paths
    // grow; pictures and recordings wait for them, so that every run draws the same frames.
    setPathsInBackground(line.screenshotFile.empty() && !line.recording);
    // Without its data the window is empty but for the buttons: it says why, not only the log.
    if (!missingDataFolder().empty())
        showMessageBox(L"Orbivane", irr::core::stringw(missingDataFolder().c_str()).c_str());
    else if (line.screenshotFile.empty() && !line.recording) // pictures show the scene alone
        showStartupNotice(firstRun());
    // A window like other windows: it can be resized and maximised, the interface follows.
    anchorInterface();
    fitPanelsToWindow();
    if (!context.fullscreen)
        context.device->setResizable(true);
    return true;
}

namespace {

// --help, --version and a refused command line end the run before anything starts; -1 otherwise.
int answerWithoutRunning(const CommandLine& line) {
    switch (line.action) {
    case CommandLine::Action::help:
        fputs(commandLineHelp(), stdout);
        return 0;
    case CommandLine::Action::version:
        printf("orbivane %s\n", programVersion());
        return 0;
    case CommandLine::Action::error:
        fprintf(stderr, "orbivane: %s\nTry \"orbivane --help\" for the options.\n",
                line.error.c_str());
        return 2;
    default:
        return -1;
    }
}

// --size larger than the display (or than a renderer draws) is refused before anything starts.
bool sizeFitsDisplay(const CommandLine& line) {
    WindowLimit limit;
    displayWindowLimit(limit);
    if (line.width <= 0 || windowFits(line.width, line.height, limit))
        return true;
    fprintf(stderr,
            "orbivane: --size %dx%d: larger than the display, which takes windows up to %dx%d\n"
            "Try \"orbivane --help\" for the options.\n",
            line.width, line.height, limit.width, limit.height);
    return false;
}

// --ground: the camera on the place's ground, turned to --look-at's body when one is named.
bool standOnStartupGround(const CommandLine& line) {
    if (!standAtPlace()) {
        fprintf(stderr, "orbivane: --ground needs a place: give --place\n");
        return false;
    }
    if (line.lookAt.empty())
        return true;
    const int body = bodyNamed(line.lookAt);
    if (body < 0) {
        fprintf(stderr, "orbivane: --look-at \"%s\": no such body to look at from the ground\n",
                line.lookAt.c_str());
        return false;
    }
    aimFromGround(body);
    return true;
}

// The settings keep a place that this run could not read or use.
bool settingsPlaceUnused = false;

// Keeps the labels, orbit lines, constellations and time speed for the next run when they
// changed; a speed given on the command line is for this run only. The settings file is read
// afresh, so that only these lines change in it.
void rememberView(const AppContext& context, const CommandLine& line) {
    RememberedView now = viewToRemember();
    if (line.hasTimeSpeed)
        now.timeSpeed = context.view.timeSpeed;
    if (line.layout >= 0)
        now.trueLayout = context.view.trueLayout;
    // A remembered place this run could not use (its zone missing for now) stays in the file,
    // unless another was chosen since.
    if (settingsPlaceUnused && !hasPlace())
        now.place = context.view.place;
    if (now == context.view)
        return;
    AppContext saved;
    initAppContext(saved);
    readSettings(saved);
    saved.view = now;
    saveSettings(configValuesOf(saved));
}

// The moment of --date, or now; false (after a message naming the argument) for a bad date.
bool startMoment(const CommandLine& line, double& jdUt) {
    jdUt = currentJulianDate();
    if (line.date.empty())
        return true;
    ParsedDate parsed = parseDate(line.date);
    if (!parsed.ok) {
        fprintf(stderr, "orbivane: --date \"%s\": %s\nTry \"orbivane --help\" for the options.\n",
                line.date.c_str(), parsed.error.c_str());
        return false;
    }
    jdUt = parsed.jdUt;
    return true;
}

// --print-positions: the CSV of every body's place at the start moment, and no window.
int printStartPositions(const CommandLine& line, double jdUt) {
    logToStandardError(true);
    setVerboseLog(line.verbose);
    chooseFolders(line);
    return printPositions(jdUt, stdout, line.layout == 1);
}

// --print-object NAME: the CSV line of what NAME is taken for, and no window.
int printStartObject(const CommandLine& line, double jdUt) {
    logToStandardError(true);
    setVerboseLog(line.verbose);
    chooseFolders(line);
    return printObject(line.printObject, jdUt, stdout);
}

// The place of --place, before any date is read, so that a date is read in the place's local
// time; false (after a message naming it) when its time zone cannot be used.
bool chooseLaunchPlace(const CommandLine& line) {
    if (line.place.empty())
        return true;
    const PlaceReading reading = readPlace(line.place, systemCities());
    if (reading.ok && choosePlace(reading.place))
        return true;
    fprintf(stderr, "orbivane: --place \"%s\": its time zone \"%s\" cannot be read\n",
            line.place.c_str(), reading.place.zone.c_str());
    return false;
}

// Without --place, the place the settings keep, and --date read again in its local time.
void chooseSettingsPlace(const CommandLine& line, const AppContext& context, double& jdUt) {
    if (!line.place.empty())
        return;
    chooseRememberedPlace(context.view.place, "config.dat");
    settingsPlaceUnused = !context.view.place.empty() && !hasPlace();
    if (!hasPlace() || line.date.empty())
        return;
    const ParsedDate parsed = parseDate(line.date);
    if (parsed.ok)
        jdUt = parsed.jdUt;
}

// --tour: the tour started, and a recording without --duration as long as the tour; false after
// a message when the tour cannot be played or the frames asked for lie outside it.
bool startLaunchTour(CommandLine& line) {
    double seconds = 0.0;
    if (!startTour(line.tour, seconds))
        return false;
    if (!line.recording || line.hasDuration)
        return true;
    line.record.seconds = std::max(seconds, 1.0 / line.record.fps);
    const long long count = recordingFrameCount(line.record);
    if (count > mostFrames) {
        logMessage("ERROR: Tour \"%s\" makes %lld frames; a recording has at most %lld.",
                   line.tour.c_str(), count, mostFrames);
        return false;
    }
    if (!line.hasFrames) {
        line.record.last = count - 1;
    } else if (line.record.last >= count) {
        logMessage("ERROR: --frames %lld-%lld: the tour's frames are 0-%lld.", line.record.first,
                   line.record.last, count - 1);
        return false;
    }
    return true;
}

} // namespace

int runApplication(int argc, const char* const* argv) {
    CommandLine line = parseCommandLine(argc, argv);
    int answer = answerWithoutRunning(line);
    if (answer >= 0)
        return answer;
    if (line.listEvents)
        return printEvents(line, stdout);
    if (!line.addElementsFile.empty())
        return addElementsFromFile(line);
    if (!line.removeElements.empty())
        return removeStoredElements(line);
    double jdUt = 0.0;
    if (!checkLaunchPaths(line) || !chooseLaunchPlace(line) || !startMoment(line, jdUt))
        return 2;
    if (!line.printPositions && line.printObject.empty() && !line.printSky &&
        !sizeFitsDisplay(line))
        return 2;
    setLaunchOptions(line);
    if (line.printSky) {
        writeSkyCsv(currentPlace(), jdUt, stdout);
        return 0;
    }
    if (line.printPositions)
        return printStartPositions(line, jdUt);
    if (!line.printObject.empty())
        return printStartObject(line, jdUt);
    if (!startApplication(appContext))
        return 1;
    chooseSettingsPlace(line, appContext, jdUt);
    simulationClock().setJdUt(jdUt);
    simulationClock().setRate(line.hasTimeSpeed ? line.timeSpeed : appContext.view.timeSpeed);
    RememberedView shown = appContext.view;
    if (line.layout >= 0)
        shown.trueLayout = line.layout == 1;
    showRememberedView(shown);
    if (!(line.ground ? standOnStartupGround(line)
                      : chooseCameraTitles(line.lookFrom, line.lookAt))) {
        shutDownApplication(appContext);
        return 2;
    }
    if (line.fovDegrees > 0.0)
        setFieldOfViewDegrees(line.fovDegrees);
    if (!line.view.empty())
        restoreViewFrom(line.view); // what is wrong is told, the rest used
    if (!line.tour.empty() && !startLaunchTour(line)) {
        shutDownApplication(appContext);
        return 2;
    }
    if (line.recording) {
        const SimClock& clock = simulationClock();
        const int code = recordVideo(appContext, line.record, clock.jdUt(), clock.rate());
        shutDownApplication(appContext);
        return code;
    }
    const bool picture = !line.screenshotFile.empty();
    if (picture) {
        requestStartupPicture(line.screenshotFile);
        // The picture shows the moment asked for, not the one start-up took to reach.
        if (!line.hasTimeSpeed)
            simulationClock().setRate(0.0);
    }
    runMainLoop(appContext, updateFrame, picture);
    if (!picture)
        rememberView(appContext, line);
    shutDownApplication(appContext);
    return picture && !startupPictureWritten() ? 1 : 0;
}
