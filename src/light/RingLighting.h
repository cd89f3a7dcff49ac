// The planets' rings under the shaders: found beside their globes, drawn by the ring shader (the
// globe's shadow on them, a dim unlit face), and the plane and extent that the globe's shader
// needs for the rings' shadow on it.
#pragma once

#include "clock/Vec3d.h"

#include <irrlicht.h>

// Finds the rings of the map: an object named "<planet>_Rings" beside the planet's globe (same
// parent), for a planet whose ring extent is known. Returns how many.
int collectRings();

// Makes the ring shader; false (after an error line) when it could not, and the rings stay plain.
bool setUpRingShader(irr::video::IVideoDriver* driver);

// Draws the rings with the shader (and gives each globe its ring texture as a second layer), or
// as the map has them.
void setRingShader(bool on);

// Per frame, for a ringed globe: the ring shader's values from the Sun's direction (scene axes),
// and the globe shader's ring plane and span; false for a globe without rings.
bool updateRingsOf(const irr::scene::ISceneNode* globe, const Vec3d& sunDirection,
                   float ringPlane[4], float ringSpan[4]);

// Forgets the rings and the shader; touches no scene node.
void resetRings();
