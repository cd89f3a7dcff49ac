// Measures the real program on a real window: start-up to the first drawn frame, frames per second
// in a chosen view, peak memory. It runs the same start-up, loop pass and shutdown as `orbivane`;
// only the timing and the choice of view are its own.
//
// Usage: orbivane_frame_bench VIEW SECONDS LAUNCH_NS
//   VIEW: startup or inner, drawn as fast as possible (what the renderer can do), and so are
//   flight (go-to flights from body to body, one after the other, for the whole time) and orbit
//   (following Saturn while a steady drag turns the view round it); or, through the
//   program's own paced main loop: paused (the start-up view with time standing still and no
//   input), flying (mouse look with the mouse moving all the time) or month (30 days per second,
//   no input after the key).
//   earth: riding with the Earth, looking at the Moon, drawn as fast as possible.
//   ground: standing in Paris, looking at the Moon over the ground and under the sky, as fast.
//   galaxy: the galaxy view (the Milky Way from outside), drawn as fast as possible.
//   LAUNCH_NS: CLOCK_REALTIME in nanoseconds taken by the caller just before starting the process.
//   ORBIVANE_BENCH_LAYOUT=true: every view in the true layout instead of the overview.
#include "app/Application.h"
#include "app/MainLoop.h"
#include "base/AppContext.h"
#include "base/FramePacing.h"
#include "base/StartupProfile.h"
#include "clock/SimClock.h"
#include "nav/BodyCatalog.h"
#include "nav/CameraRig.h"
#include "nav/GroundView.h"
#include "nav/NavCamera.h"
#include "nav/NavState.h"
#include "nav/WorldFrame.h"
#include "place/CurrentPlace.h"
#include "viewer/GroundCommand.h"
#include "viewer/Viewer.h"
#include "viewer/ViewerCommands.h"
#include "viewer/ViewerState.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/resource.h>

using namespace irr;

namespace {

double nowNs() {
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec * 1e9 + now.tv_nsec;
}

double cpuMs() {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// A view of Mercury to Mars from above the ecliptic, with every label shown.
void showInnerPlanets() {
    nav.labelsVisible = true;
    setLabelsVisible(appContext.smgr->getRootSceneNode(), true);
    cameraRig.viewerCamera->setPosition(core::vector3df(0.0f, 650.0f, -850.0f));
    cameraRig.viewerCamera->setTarget(core::vector3df(0.0f, 0.0f, 0.0f));
}

int bodyTitled(const char* title) {
    for (int i = 0; i < static_cast<int>(bodies().size()); ++i)
        if (bodies()[i].title == title)
            return i;
    return -1;
}

// Between frames: starts the next flight once the last one arrived.
void flyOn() {
    static const char* const stops[] = {"Saturn", "Earth", "Jupiter", "Mercury", "Neptune", "Moon"};
    static unsigned next = 0;
    if (nav.mode == CameraMode::flying)
        return;
    nav.selected = bodyTitled(stops[next++ % (sizeof(stops) / sizeof(stops[0]))]);
    goToSelected();
}

// Between frames: a drag of 4 pixels a frame round the followed Saturn, once there.
void dragOn() {
    if (nav.mode == CameraMode::free) {
        nav.selected = bodyTitled("Saturn");
        goToSelected();
    } else if (nav.mode == CameraMode::following) {
        dragView(4, 0);
    }
}

// The start-up profile as RESULT fields: each phase's time, each kind of work's, and the peak
// resident memory at the first frame.
std::string startupFields() {
    std::string fields;
    char field[96];
    for (const StartupPhase& phase : startupPhases()) {
        snprintf(field, sizeof(field), " phase_%s_ms=%.1f", phase.name.c_str(), phase.ms);
        fields += field;
    }
    for (int work = 0; work < static_cast<int>(StartupWork::count); ++work) {
        snprintf(field, sizeof(field), " work_%s_ms=%.1f",
                 startupWorkName(static_cast<StartupWork>(work)),
                 startupWorkMs(static_cast<StartupWork>(work)));
        fields += field;
    }
    if (!startupPhases().empty()) {
        snprintf(field, sizeof(field), " first_frame_rss_mb=%.1f",
                 startupPhases().back().peakRssMb);
        fields += field;
    }
    return fields;
}

const char* const views[] = {"startup", "inner", "flight", "orbit",  "paused",
                             "flying",  "month", "earth",  "galaxy", "ground"};

// Riding with the Earth at its centre, looking at the Moon.
void lookFromEarth() {
    const int earth = bodyTitled("Earth"), moon = bodyTitled("Moon");
    if (earth >= 0 && moon >= 0)
        setRideChoices(bodies()[earth].listedPosition, bodies()[moon].listedPosition);
}

// Standing in Paris, in the true layout, turned to the Moon.
void standInParis() {
    const PlaceReading paris = readPlace("48.8566,2.3522", {});
    if (paris.ok && choosePlace(paris.place) && standAtPlace())
        aimFromGround(bodyTitled("Moon"));
}

bool knownView(const char* view) {
    for (const char* name : views)
        if (strcmp(view, name) == 0)
            return true;
    return false;
}

void postKey(EKEY_CODE key) {
    SEvent event{};
    event.EventType = EET_KEY_INPUT_EVENT;
    event.KeyInput.Key = key;
    event.KeyInput.PressedDown = true;
    appContext.device->postEventFromUser(event);
    event.KeyInput.PressedDown = false;
    appContext.device->postEventFromUser(event);
}

// A hand on the mouse: a move every 10 ms, swinging left and right.
void moveMouse(double nowNsValue) {
    static double lastMove = 0.0;
    if (nowNsValue - lastMove < 1e7)
        return;
    lastMove = nowNsValue;
    SEvent event{};
    event.EventType = EET_MOUSE_INPUT_EVENT;
    event.MouseInput.Event = EMIE_MOUSE_MOVED;
    event.MouseInput.X = 400 + static_cast<s32>(40.0 * sin(nowNsValue / 3e8));
    event.MouseInput.Y = 300;
    appContext.device->postEventFromUser(event);
}

// Runs the paced main loop for a while; frames drawn.
unsigned runPaced(double seconds, bool flying) {
    LoopPacer pacer;
    double end = nowNs() + seconds * 1e9;
    while (nowNs() < end) {
        if (flying)
            moveMouse(nowNs());
        if (!runPacedStep(appContext, updateFrame, pacer))
            break;
    }
    return pacer.frames;
}

// Puts the paced views in their state and lets the input of setting them up go quiet.
void prepareView(const char* view) {
    if (strcmp(view, "inner") == 0)
        showInnerPlanets();
    if (strcmp(view, "earth") == 0)
        lookFromEarth();
    if (strcmp(view, "galaxy") == 0)
        toggleGalaxyView();
    if (strcmp(view, "ground") == 0)
        standInParis();
    if (strcmp(view, "paused") == 0) {
        simulationClock().setRate(0.0);
    }
    if (strcmp(view, "flying") == 0)
        postKey(KEY_SPACE);
    if (strcmp(view, "month") == 0)
        postKey(KEY_KEY_5);
    // The fade-in and the quiet time after the set-up's input.
    if (strcmp(view, "paused") == 0 || strcmp(view, "month") == 0)
        runPaced(quietAfterSeconds + 1.0, false);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4 || !knownView(argv[1])) {
        fprintf(
            stderr,
            "usage: %s startup|inner|flight|orbit|paused|flying|month|earth|galaxy|ground SECONDS "
            "LAUNCH_NS\n",
            argv[0]);
        return 2;
    }
    double seconds = atof(argv[2]);
    double launchNs = atof(argv[3]);
    if (!startApplication(appContext))
        return 1;
    const char* layout = getenv("ORBIVANE_BENCH_LAYOUT");
    if (layout && strcmp(layout, "true") == 0)
        chooseTrueLayout(true, false);
    appContext.device->run();
    runLoopPass(appContext, true, updateFrame);
    double firstFrameMs = (nowNs() - launchNs) / 1e6;
    // Processor time to the first frame: less at the mercy of other guests than the wall clock.
    double firstFrameCpuMs = cpuMs();

    const bool paced = strcmp(argv[1], "paused") == 0 || strcmp(argv[1], "flying") == 0 ||
                       strcmp(argv[1], "month") == 0;
    prepareView(argv[1]);
    void (*betweenFrames)() = nullptr;
    if (strcmp(argv[1], "flight") == 0)
        betweenFrames = flyOn;
    else if (strcmp(argv[1], "orbit") == 0)
        betweenFrames = dragOn;
    u32 frames = 0;
    double cpuStart = cpuMs();
    double start = nowNs();
    double end = start + seconds * 1e9;
    if (paced) {
        frames = runPaced(seconds, strcmp(argv[1], "flying") == 0);
    } else {
        while (nowNs() < end && appContext.device->run()) {
            if (betweenFrames)
                betweenFrames();
            runLoopPass(appContext, true, updateFrame);
            ++frames;
        }
    }
    double wallMs = (nowNs() - start) / 1e6;
    double cpuPercent = 100.0 * (cpuMs() - cpuStart) / wallMs;
    double fps = frames / ((nowNs() - start) / 1e9);
    // Processor time per frame (all threads) is steadier than frame rate on a busy machine.
    double cpuPerFrame = frames ? (cpuMs() - cpuStart) / frames : 0.0;
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    shutDownApplication(appContext);
    printf("RESULT first_frame_ms=%.1f first_frame_cpu_ms=%.1f fps=%.1f cpu_ms_per_frame=%.2f "
           "cpu_percent=%.1f peak_rss_mb=%.1f%s\n",
           firstFrameMs, firstFrameCpuMs, fps, cpuPerFrame, cpuPercent, usage.ru_maxrss / 1024.0,
           startupFields().c_str());
    return 0;
}
