// The inside view's backdrop (the sky box: the Milky Way seen from within, and the catalogue
// stars) is hidden while the galaxy is seen from outside, and shown again on the way back.
#pragma once

// Hides (false) or shows (true) every sky box, sky dome and star sky of the scene. While they are
// hidden the window is cleared to black on every frame: a sky box covers the whole background, so
// with one in the scene the back buffer is not cleared, and without it the last frames would show.
// A scene without a sky keeps its clearing.
void showInsideBackdrop(bool shown);

// Forgets the clearing saved while the backdrop is hidden (the rig's reset: the scene is gone).
void forgetInsideBackdrop();
