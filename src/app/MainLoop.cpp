// The main loop, its frame pacing and the wait between frames.
#include "app/MainLoop.h"

#include "base/FramePacing.h"
#include "base/StartupProfile.h"
#include "clock/SimClock.h"
#include "nav/WorldDrawing.h"
#include "viewer/SceneMotion.h"
#include "viewer/Viewer.h"
#include "viewer/WindowLayout.h"

#include <X11/Xlib.h>
#include <algorithm>
#include <cmath>
#include <poll.h>
#include <unistd.h>

namespace {

double lastInputMs = 0.0;
bool inputPending = false;

double realMs(const AppContext& context) {
    return static_cast<double>(context.timer->getRealTime());
}

// Sleeps until the X connection has an event or the time is up. Without a display (the NULL
// renderer) it sleeps in short steps.
void waitForEvents(AppContext& context, double milliseconds) {
    int timeout = static_cast<int>(std::ceil(std::min(milliseconds, 250.0)));
    if (timeout <= 0)
        return;
    Display* display = nullptr;
    if (context.driver && context.driver->getDriverType() == irr::video::EDT_OPENGL)
        display =
            static_cast<Display*>(context.driver->getExposedVideoData().OpenGLLinux.X11Display);
    if (!display) {
        usleep(static_cast<useconds_t>(std::min(timeout, 10)) * 1000);
        return;
    }
    // Events already read into Xlib's queue would not wake poll.
    if (XPending(display) > 0)
        return;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, timeout);
}

PacingInput pacingInput(AppContext& context, const LoopPacer& pacer, double now, double motion) {
    PacingInput in{};
    in.inBackground =
        !pacer.forceDraw && !context.backgroundRendering && !context.device->isWindowActive();
    in.windowShown = pacer.forceDraw || !context.device->isWindowMinimized();
    in.sinceInput = (now - lastInputMs) / 1000.0;
    in.busy = pacer.forceDraw || viewerBusy();
    in.clockRate = simulationClock().rate();
    in.motion = motion;
    in.maxFps = context.maxFps;
    return in;
}

} // namespace

void noteUserInput() {
    inputPending = true;
}

bool runLoopPass(AppContext& context, bool windowActive, FrameUpdate update) {
    if (!windowActive && !context.backgroundRendering) {
        // Nothing is drawn or updated; yielding keeps an idle program off the processor.
        context.device->yield();
        return true;
    }
    context.driver->beginScene(context.clearBackBuffer, context.clearZBuffer, context.clearColor);
    if (!update())
        return false;
    drawWorld();
    context.guienv->drawAll();
    // The drawn frame is complete but not yet shown: the moment to capture it.
    finishFrame();
    context.driver->endScene();
    finishStartupProfile("draw");
    return true;
}

bool runPacedStep(AppContext& context, FrameUpdate update, LoopPacer& pacer) {
    if (!context.device->run())
        return false;
    double now = realMs(context);
    if (followWindowSize()) {
        // A new size is drawn at once, and the jump of every screen position is no motion.
        forgetSceneMotion();
        inputPending = true;
    }
    if (inputPending) {
        // Any input brings the full rate back at once, within the cap.
        inputPending = false;
        lastInputMs = now;
        const double capMs = context.maxFps ? 1000.0 / context.maxFps : 0.0;
        pacer.nextFrameMs = std::min(pacer.nextFrameMs, pacer.lastFrameMs + capMs);
    }
    PacingInput in = pacingInput(context, pacer, now, 0.0);
    if (!in.windowShown || now < pacer.nextFrameMs) {
        double wait = in.windowShown ? pacer.nextFrameMs - now : 250.0;
        waitForEvents(context, wait);
        return true;
    }
    if (!runLoopPass(context, true, update))
        return false;
    ++pacer.frames;
    double seconds = pacer.lastFrameMs < 0 ? 0.0 : (now - pacer.lastFrameMs) / 1000.0;
    in.motion = measureSceneMotion(seconds);
    pacer.lastFrameMs = now;
    double interval = frameInterval(in) * 1000.0;
    // Due times follow each other, so that a cap of 60 gives 60 frames a second on a clock of
    // whole milliseconds; a frame that came late starts the count again.
    pacer.nextFrameMs = std::max(pacer.nextFrameMs + interval, now);
    if (pacer.nextFrameMs > now + interval)
        pacer.nextFrameMs = now + interval;
    return true;
}

void runMainLoop(AppContext& context, FrameUpdate update, bool forceDraw) {
    LoopPacer pacer;
    pacer.forceDraw = forceDraw;
    while (runPacedStep(context, update, pacer)) {
    }
}
