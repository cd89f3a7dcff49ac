// Measures the real program on a real window: start-up to the first drawn frame, frames per second
// in a chosen view, peak memory. It runs the same start-up, loop pass and shutdown as `orbivane`;
// only the timing and the choice of view are its own.
//
// Usage: orbivane_frame_bench startup|inner SECONDS LAUNCH_NS
//   LAUNCH_NS: CLOCK_REALTIME in nanoseconds taken by the caller just before starting the process.
#include "shell/AppContext.h"
#include "shell/Application.h"
#include "shell/MainLoop.h"
#include "viewer/Viewer.h"
#include "viewer/ViewerSetup.h"
#include "viewer/ViewerState.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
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
    labelsVisible = true;
    setLabelsVisible(appContext.smgr->getRootSceneNode(), true);
    viewerCamera->setPosition(core::vector3df(0.0f, 650.0f, -850.0f));
    viewerCamera->setTarget(core::vector3df(0.0f, 0.0f, 0.0f));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4 || (strcmp(argv[1], "startup") != 0 && strcmp(argv[1], "inner") != 0)) {
        fprintf(stderr, "usage: %s startup|inner SECONDS LAUNCH_NS\n", argv[0]);
        return 2;
    }
    double seconds = atof(argv[2]);
    double launchNs = atof(argv[3]);
    if (!startApplication(appContext))
        return 1;
    appContext.device->run();
    runLoopPass(appContext, true, updateFrame);
    double firstFrameMs = (nowNs() - launchNs) / 1e6;
    // Processor time to the first frame: less at the mercy of other guests than the wall clock.
    double firstFrameCpuMs = cpuMs();

    if (strcmp(argv[1], "inner") == 0)
        showInnerPlanets();
    u32 frames = 0;
    double cpuStart = cpuMs();
    double start = nowNs();
    double end = start + seconds * 1e9;
    while (nowNs() < end && appContext.device->run()) {
        runLoopPass(appContext, true, updateFrame);
        ++frames;
    }
    double fps = frames / ((nowNs() - start) / 1e9);
    // Processor time per frame (all threads) is steadier than frame rate on a busy machine.
    double cpuPerFrame = frames ? (cpuMs() - cpuStart) / frames : 0.0;
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    shutDownApplication(appContext);
    printf("RESULT first_frame_ms=%.1f first_frame_cpu_ms=%.1f fps=%.1f cpu_ms_per_frame=%.2f "
           "peak_rss_mb=%.1f\n",
           firstFrameMs, firstFrameCpuMs, fps, cpuPerFrame, usage.ru_maxrss / 1024.0);
    return 0;
}
