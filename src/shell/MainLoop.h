// The main loop: draw a frame while the window is active or background rendering is on.
#pragma once

#include "shell/AppContext.h"

using FrameUpdate = bool (*)();

// One pass of the loop. Returns false when the frame update asked to end the program.
bool runLoopPass(AppContext& context, bool windowActive, FrameUpdate update);

// Runs passes while the device runs and the frame update does not ask to stop.
void runMainLoop(AppContext& context, FrameUpdate update);
