// The bodies' per-pixel light and eclipse shadows in the scene: which map objects take the
// shader, switching it on and off, and their values for each frame from the true geometry.
#pragma once

#include "light/ShadowGeometry.h"

enum class ShadowState {
    off,        // the renderer could, but the setting turned it off
    on,         // the bodies are drawn by the shader
    unavailable // no shaders on this renderer, or the shader failed: the plain lighting
};

// After the maps are loaded: finds the lit bodies (lit meshes placed by an orbit) and, when
// `wanted` and the renderer has GLSL, draws them with the shader. A renderer without shaders is
// said once in the log; a shader that fails is logged as an error.
void setUpBodyLighting(bool wanted);

// Turns the shader on or off for the bodies (Options); nothing when unavailable.
void setBodyShadows(bool on);
ShadowState bodyShadowState();

// Before a frame is drawn: each body's Sun direction, light and shadow casters at this moment (TT).
void updateBodyLighting(double jdTt);

// Forgets the bodies and the shader (a new start-up on a new engine); touches no scene node.
void resetBodyLighting();

// How many bodies take the shader, and the shading of the one of this name at a moment, computed
// afresh whatever the state (checks); an empty shading for a name that is no lit body.
int litBodyCount();
ReceiverShading litBodyShading(const char* name, double jdTt);
