// The main panel's commands and the key commands.
#pragma once

#include <irrlicht.h>

// Runs the command of a key press; its result says whether the key was consumed.
bool runKeyCommand(irr::EKEY_CODE key);

// The key that a time or camera speed button stands for; false for other IDs.
bool keyForButton(irr::s32 id, irr::EKEY_CODE& key);

// Replaces the viewer camera with one made for the current speeds, carrying over its state.
void rebuildViewerCamera();

// Starts the one-second fade-out after which the program ends.
void beginExit();

// Space: the camera follows mouse and keys, the cursor hides; or back.
void toggleMouseLook();

// "Labels": shows or hides every object label.
void toggleLabels();

// "Galaxy": switches between the galaxy camera and the viewer camera.
void toggleGalaxyView();
