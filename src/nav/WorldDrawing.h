// Drawing the scene: in one pass in the overview; in the true layout in depth slabs, far to
// near, so that every body is drawn with the depth buffer's finest steps where it stands.
#pragma once

struct DepthSlab;

// Draws the scene (the engine's drawAll, once or once per slab).
void drawWorld();

// The slab being drawn, whose planes the camera takes; null outside slab drawing.
const DepthSlab* drawnSlab();

// How many slabs the last frame took (1 in the overview).
int lastSlabCount();

// True while the sky may be drawn: outside the slab passes, or in the first, farthest one.
bool drawingSkyPass();
