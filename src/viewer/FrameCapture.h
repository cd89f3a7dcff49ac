// Capturing the frame the program has just drawn, before it is shown.
#pragma once

#include <irrlicht.h>

// An image of the back buffer, to be dropped by the caller; null when the renderer has none
// (the NULL driver). Call between drawing and endScene.
irr::video::IImage* captureDrawnFrame(irr::video::IVideoDriver* driver);
