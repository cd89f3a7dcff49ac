// Billboard sizes as map files mean them: a billboard with a side of 0 shows nothing.
#pragma once

#include <irrlicht.h>

// Sets the size; hides the billboard when a side is 0. This engine turns a zero side into 1,
// where older ones drew an empty rectangle, so the hiding keeps what map files always showed.
void setBillboardSize(irr::scene::IBillboardSceneNode* billboard, irr::f32 width, irr::f32 height);
