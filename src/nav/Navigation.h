// The navigation's entry points for the viewer: start-up, the per-frame step and the reset.
#pragma once

// Once at start-up, after the cameras, the descriptions and the panels and before the fader: the
// body catalogue, the overlay and its labels, and the camera at the start-up view.
void buildNavigation();

class GameObject;

// Once per frame before drawing: the body under the pointer (none while a dialog is open or the
// mouse turns the camera) and a Find choice clicked since the last frame.
void updateNavigation(bool dialogOpen);

// The map object of the body under the pointer on this frame, or null.
GameObject* hoveredBodyObject();

// True while the navigation needs every frame: a flight, a drag, a zoom easing in, a movement
// key held in mouse look, labels fading.
bool navigationBusy();

// Forgets everything, the camera rig too (a new start-up follows).
void resetNavigation();
