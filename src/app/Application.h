// The program's life in its fixed order: command line, folders, settings, device, viewer, main
// loop, shutdown.
#pragma once

#include "base/AppContext.h"

// Start-up: folders (from the command line of setLaunchOptions), settings, receiver and map,
// device, viewer. False (after the error lines) when no renderer could be started.
bool startApplication(AppContext& context);

// Shutdown in its fixed order: descriptions, map, receiver, device.
void shutDownApplication(AppContext& context);

// Runs the whole program; the process exit code. 0 after a normal run, --help or --version;
// 1 when no renderer could be started or the asked-for picture could not be written; 2 for a
// command line that cannot be followed (after a message naming the argument on standard error).
int runApplication(int argc, const char* const* argv);
