// The facts of the selected body in a corner of the window, updated as the clock runs: its
// distances from the Sun and the Earth, light time, place in the Earth's sky, elongation and
// phase. I shows or hides the panel; it shows only while a body is selected.
#pragma once

// Once per frame: fills, moves into place, shows or hides the panel.
void updateFactsPanel();

// I: the panel on or off (on at the start).
void toggleFactsPanel();
bool factsPanelWanted();

// The panel's lines as shown now (empty while hidden), for tests.
const char* factsPanelText();
