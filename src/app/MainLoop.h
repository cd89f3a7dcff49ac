// The main loop: draw a frame when one is due (frame pacing), otherwise wait for input or the due
// time without using the processor.
#pragma once

#include "base/AppContext.h"

using FrameUpdate = bool (*)();

// One drawn frame, or a yield when the window is inactive and background rendering is off.
// Returns false when the frame update asked to end the program.
bool runLoopPass(AppContext& context, bool windowActive, FrameUpdate update);

// The paced loop's state between steps.
struct LoopPacer {
    double nextFrameMs = 0.0;  // real time (ITimer::getRealTime) at which the next frame is due
    double lastFrameMs = -1.0; // real time of the last drawn frame, -1 before the first
    unsigned frames = 0;       // frames drawn so far
    bool forceDraw = false;    // draw whether or not the window is active (a picture is due)
};

// One step: events, then a frame if one is due, else a wait for events until it is. False when
// the device closed or the frame update asked to end the program.
bool runPacedStep(AppContext& context, FrameUpdate update, LoopPacer& pacer);

// Runs paced steps until one returns false.
void runMainLoop(AppContext& context, FrameUpdate update, bool forceDraw = false);

// The real time of the last key or mouse event; the receiver records it.
void noteUserInput();
