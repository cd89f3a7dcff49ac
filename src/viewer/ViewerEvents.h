// The viewer's one event handler.
#pragma once

#include <irrlicht.h>

// True when the event was consumed and must not reach the GUI or the camera.
bool handleViewerEvent(const irr::SEvent& event);
