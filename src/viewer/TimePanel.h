// The time panel at the bottom right (the date read-out with the zone it is given in and the
// clock's state above it) and the pause, reverse, now and date buttons under the speed buttons.
#pragma once

#include <irrlicht.h>

// The panel image, the date read-out (in dateText) and the two captions above it.
void buildTimePanel();

// The four buttons under the speed buttons, and the tool tips of all nine.
void buildTimeButtons();

// Each frame: the captions, the speed button of the running speed pressed, and the pause and
// reverse buttons pressed while paused or backwards.
void updateTimePanel();
