// How a catalogue star looks on the screen: its colour from its B-V colour index, its point size
// and brightness from its magnitude, and the glow round the brightest.
#pragma once

#include <irrlicht.h>

struct StarPoint {
    int size;         // pixels across: 1, 2 or 3
    float brightness; // 0 to 1, the colour's scale
    float glow;       // radius of the soft glow in degrees, 0 for none
};

// The colour of a star of that B-V index at full brightness.
irr::video::SColor starColour(float colourIndex);

// The point of a star of that magnitude.
StarPoint starPoint(float magnitude);
