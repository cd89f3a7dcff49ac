// How fast the drawn scene moves on screen, and whether the viewer is in the middle of something,
// for the frame pacing: the scene may be drawn slowly only when it barely moves.
#pragma once

// Measures after a drawn frame: where each map object's node and a point on its rim (which a
// spin moves) fall on screen, compared with the previous measurement `realSeconds` earlier.
// Returns the fastest motion in pixels per real second (0 for the first measurement).
double measureSceneMotion(double realSeconds);

// Forgets the last measurement (a jump of the camera or the view is no motion to pace).
void forgetSceneMotion();

// A fade, a pending screenshot, or the navigation at work (a flight, a drag, a
// zoom, labels fading): frames the viewer needs at full rate.
bool viewerBusy();
