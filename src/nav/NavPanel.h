// The navigation's own interface elements and their ids (the viewer's are in
// viewer/ElementIds.h), the hint for solar-system commands in the galaxy view, and where the
// interface lies on the screen.
#pragma once

#include <irrlicht.h>

#include <vector>

enum NavElementId : irr::s32 {
    idNavOverlay = 1200,
    idFindPanel = 1210,
    idFindField,
    idFindList,
    idFindStatus,
};

// The hint for a solar-system command given in the galaxy view.
void showGalaxyViewHint();

// True when an interface element (not the scene) lies under the point.
bool interfaceAt(const irr::core::position2d<irr::s32>& point);

// The areas of the shown interface elements (the panels, buttons and windows) that the labels and
// marks keep off; the overlay that draws them and a fader over the whole window are none.
std::vector<irr::core::rect<irr::s32>> interfaceAreas();
