// The program's life in its fixed order: settings, device, viewer, main loop, shutdown.
#pragma once

#include "shell/AppContext.h"

// Start-up: settings, receiver and map, device, viewer. False (after the error lines) when no
// renderer could be started.
bool startApplication(AppContext& context);

// Shutdown in its fixed order: descriptions, map, receiver, device.
void shutDownApplication(AppContext& context);

// Runs the whole program; the process exit code. 0 after a normal run; 1 when no renderer
// could be started, since reporting success for a program that never ran would mislead.
int runApplication();
