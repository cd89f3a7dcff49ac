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

// While a recording runs it sets the moment of every frame itself, and the frames must not depend
// on where the pointer happens to be: the clock no longer follows the real time elapsed and no
// body is hovered.
void setRecordingFrames(bool on);
