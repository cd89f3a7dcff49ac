// The recording's loop and its output. A frame's moment comes from its number alone, never from
// the real time it took, so a slow machine makes the same video, only slower, and any share of
// the frames matches the same frames of the whole.
#include "app/RecordingRun.h"

#include "base/Log.h"
#include "clock/SimClock.h"
#include "nav/NavState.h"
#include "nav/WorldDrawing.h"
#include "record/PngFile.h"
#include "record/RecordingProgress.h"
#include "record/VideoEncoder.h"
#include "viewer/FrameCapture.h"
#include "viewer/FrameUpdate.h"
#include "viewer/TourRun.h"
#include "viewer/Viewer.h"
#include "viewer/ViewerState.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using namespace irr;

namespace {

u32 frameMs = 0;

u32 recordedFrameClock() {
    return frameMs;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Frame n's moment for everything that moves: the scene's animators and fades (the engine
// timer), the camera and captions (the navigation's clock) and the bodies (the simulated clock).
// A tour sets the date and the rate as it goes: its clock moves on by a frame's step instead.
void setFrameMoment(AppContext& context, const RecordingPlan& plan, long long n, double jdUt,
                    double rate, bool stepped) {
    static long long lastTourFrame = 0;
    frameMs = frameCameraMs(n, plan.fps);
    context.timer->setTime(frameMs);
    if (!stepped)
        simulationClock().setJdUt(jdUt + frameSimulatedSeconds(n, plan.fps, rate) / 86400.0);
    else if (n > lastTourFrame)
        simulationClock().advance(1.0 / plan.fps);
    lastTourFrame = n;
}

// Draws one frame and writes it when `path` is not empty; false with why.
bool drawFrame(AppContext& context, const std::string& path, std::string& why) {
    context.driver->beginScene(context.clearBackBuffer, context.clearZBuffer, context.clearColor);
    updateFrame();
    drawWorld();
    context.guienv->drawAll();
    video::IImage* image = path.empty() ? nullptr : captureDrawnFrame(context.driver);
    context.driver->endScene();
    if (path.empty())
        return true;
    if (!image) {
        why = "the renderer gave no picture of the frame";
        return false;
    }
    const core::dimension2d<u32> size = image->getDimension();
    const bool written = writeRgbPng(path, static_cast<const std::uint8_t*>(image->lock()),
                                     static_cast<int>(size.Width), static_cast<int>(size.Height),
                                     static_cast<int>(image->getPitch()), {}, why);
    image->unlock();
    image->drop();
    if (!written)
        why = "\"" + path + "\" " + why;
    return written;
}

void showProgress(long long done, long long total, double seconds, bool finished) {
    static long long shownTenth = -1;
    const std::string line = recordingProgressLine(done, total, seconds);
    if (isatty(STDERR_FILENO)) {
        fprintf(stderr, "\r%s\033[K%s", line.c_str(), finished ? "\n" : "");
        return;
    }
    // A log or a pipe gets a line at each tenth, not a line per frame.
    const long long tenth = total ? done * 10 / total : 10;
    if (tenth != shownTenth || finished)
        fprintf(stderr, "%s\n", line.c_str());
    shownTenth = tenth;
}

bool makeFolder(const std::string& folder, std::string& why) {
    if (mkdir(folder.c_str(), 0755) == 0 || errno == EEXIST) {
        struct stat info;
        if (stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
            return true;
        why = "\"" + folder + "\" is there but is not a folder";
        return false;
    }
    why = "the folder \"" + folder + "\" cannot be made: " + strerror(errno);
    return false;
}

// Makes the video of the frames written; the frames go once it is made.
int encodeVideo(const RecordingPlan& plan, long long count) {
    const std::string folder = recordingFrameFolder(plan);
    const std::string ffmpeg = findFfmpeg();
    if (ffmpeg.empty()) {
        logMessage("Recording: ffmpeg was not found (Debian's package ffmpeg makes the video); "
                   "the %lld frames are kept as PNG files in \"%s\".",
                   count, folder.c_str());
        return 0;
    }
    logMessage("Recording: making \"%s\" with %s.", plan.file.c_str(), ffmpeg.c_str());
    std::string why;
    if (!runFfmpeg(ffmpeg, ffmpegArguments(plan, count), why)) {
        logMessage("ERROR: ffmpeg %s making \"%s\"; the %lld frames are kept as PNG files in "
                   "\"%s\".",
                   why.c_str(), plan.file.c_str(), count, folder.c_str());
        return 1;
    }
    for (long long n = 0; n < count; ++n)
        remove((folder + "/" + recordingFrameName(n)).c_str());
    rmdir(folder.c_str()); // only when nothing else is in it
    logMessage("Recording: \"%s\" written, %lld frames.", plan.file.c_str(), count);
    return 0;
}

} // namespace

void holdClocksForRecording(AppContext& context) {
    context.timer->stop();
    context.timer->setTime(0);
    frameMs = 0;
    setNavClock(recordedFrameClock);
}

int recordVideo(AppContext& context, const RecordingPlan& plan, double jdUt, double rate) {
    const std::string folder = recordingFrameFolder(plan);
    std::string why;
    if (!makeFolder(folder, why)) {
        logMessage("ERROR: Recording: %s.", why.c_str());
        return 1;
    }
    // The recording starts on the scene itself: no fade-in, the clock set frame by frame.
    viewerState.fadeInStarted = true;
    if (viewerState.fader)
        viewerState.fader->setVisible(false);
    setRecordingFrames(true);
    simulationClock().setRate(rate);
    const long long total = plan.last - plan.first + 1;
    const auto start = std::chrono::steady_clock::now();
    // Frames before the first are drawn unwritten: the scene's first draw leaves out what is placed
    // in it (the Sun), and what a frame takes from the one before (the camera that sees the light
    // time, easing) has then settled in a share of the frames as it stands in the whole.
    constexpr long long settlingFrames = 4;
    // What a tour's frame shows follows from every step before it: a share of a tour's frames
    // draws them all from the first.
    const bool tour = tourPlaying();
    const long long firstDrawn = tour ? 0 : std::max(0LL, plan.first - settlingFrames);
    for (long long n = firstDrawn - 1; n <= plan.last; ++n) {
        if (!context.device->run()) {
            logMessage("ERROR: Recording stopped at frame %lld: the window was closed; the "
                       "frames written are kept in \"%s\".",
                       n, folder.c_str());
            return 1;
        }
        setFrameMoment(context, plan, std::max(n, firstDrawn), jdUt, rate, tour);
        const std::string path = n < plan.first ? "" : folder + "/" + recordingFrameName(n);
        if (!drawFrame(context, path, why)) {
            logMessage("ERROR: Recording: frame %lld: %s; the frames before it are kept in "
                       "\"%s\".",
                       n, why.c_str(), folder.c_str());
            return 1;
        }
        if (n >= plan.first)
            showProgress(n - plan.first + 1, total, secondsSince(start), n == plan.last);
    }
    const double seconds = secondsSince(start);
    logMessage("Recording: %lld frames in %.2f s (%.1f frames a second) written to \"%s\".", total,
               seconds, static_cast<double>(total) / seconds, folder.c_str());
    if (plan.partial || plan.output == RecordingOutput::pngFolder)
        return 0;
    return encodeVideo(plan, total);
}
