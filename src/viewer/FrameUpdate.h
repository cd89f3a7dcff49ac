// The steps of the per-frame update, one function each.
#pragma once

// Runs the start-up fade-in and hides the fader after a fade; false when the exit fade-out is
// over and the program is to end.
bool runFades();

// Date, distance and system information texts.
void updateReadouts();

// The map files' emissive colours cleared, and the navigation's per-frame work (the body under the
// cursor among it).
void updateHoverHighlight();
