// The viewer's start-up and per-frame entry points, called by the application.
#pragma once

// Builds the scene and the interface once the engine device exists.
void buildViewer();

// Runs once per drawn frame; false when the exit fade-out has finished.
bool updateFrame();

// Runs once the frame's scene and interface are drawn, before they are shown: takes a
// screenshot that the Screenshot command asked for.
void finishFrame();

// Every owner's state back to its start: the viewer's own, the navigation's with the camera rig,
// the clock's controls, the description table and the kept look-ups (start-up, and each test).
void resetForStartup();
