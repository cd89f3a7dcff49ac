// Where the light time is seen from (motion/LightTime.h): the camera's true place, set once a
// frame before the scene animates.
#pragma once

#include <irrlicht.h>

// Riding with a body: its centre. Following a body in the overview, whose distances are
// compressed: the body's centre, which the camera stands beside. Otherwise the camera's own
// place turned back into true kilometres from the Sun (exact in the true layout, through the
// scene's distance mapping in the overview). None in the galaxy view.
void placeLightObserver(irr::scene::ICameraSceneNode* camera);
