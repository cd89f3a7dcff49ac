// The central line of a solar eclipse drawn on the Earth's globe while the eclipse is watched:
// the track of the umbra's (or antumbra's) axis from where it first meets the ground to where it
// leaves, turning with the globe, shown from four hours before greatest eclipse to four after.
#pragma once

#include "events/CentralLine.h"

#include <vector>

// Hangs the line on the Earth's node (replacing any earlier one) for the eclipse whose greatest
// moment is `greatestTt`; an empty line takes the mark away. Nothing happens on a map without
// an Earth.
void markCentralLine(const std::vector<GroundSpot>& line, double greatestTt);

// True while a line is hung and the clock stands within its eclipse's hours.
bool centralLineShown();
