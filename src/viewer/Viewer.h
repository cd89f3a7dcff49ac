// The viewer's start-up and per-frame entry points, called by the shell.
#pragma once

// Builds the scene and the interface once the engine device exists.
void buildViewer();

// Runs once per drawn frame; false when the exit fade-out has finished.
bool updateFrame();

// Frees the description table at shutdown.
void releaseDescriptions();
