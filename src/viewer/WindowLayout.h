// A window the user can resize or maximise: the interface keeps its places against the window's
// edges, and the view keeps its aspect.
#pragma once

// Anchors every element of the fixed interface to the window edges it was laid out against:
// across, an element keeps its distance from the nearer edge, or from the centre when it is
// centred; down, an element that starts near the top or the bottom keeps its distance from that
// edge, the side columns theirs from the middle. An element that covers the whole window (the
// fader) stretches with it. Call once the interface is built.
void anchorInterface();

// Follows the window's size after a resize: the settings record's running size (which the
// per-frame update and the dialogs use) and the cameras' aspect ratio. True when it changed.
bool followWindowSize();

// Small windows: what would overlap gives way. The banner hides where it would cover the buttons
// (under 800 pixels wide); the date panel moves left of the time column where the column reaches
// down to it (under 466 high). Each frame, against the window's size as the interface has it.
void fitPanelsToWindow();
