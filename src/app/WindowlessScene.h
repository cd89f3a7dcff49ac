// The scene's maps loaded on the engine's null driver, for the runs that print data without a
// window (--print-positions, --events): the engine's lines go to standard error.
#pragma once

// Starts the engine without a window and loads the media archive and every map of the scene into
// appContext; false, with the engine not started, when it could not be.
bool openWindowlessScene();

// Releases the scene and the engine.
void closeWindowlessScene();
