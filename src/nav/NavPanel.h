// The navigation's own interface elements and their ids (the viewer's are in
// viewer/ElementIds.h), the hint for solar-system commands in the galaxy view, and the test for
// the interface under a point.
#pragma once

#include <irrlicht.h>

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
