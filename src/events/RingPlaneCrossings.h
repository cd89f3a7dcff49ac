// Saturn's ring-plane crossings: the moments the plane of its rings (its equator) passes through
// the Earth (the rings seen edge-on) and through the Sun (Saturn's equinox).
#pragma once

#include "events/Event.h"
#include "events/PlanetSky.h"

#include <vector>

// The crossings whose moments fall inside the grid's span; subtype "earth" or "sun".
void findRingPlaneCrossings(const SkyGrid& grid, std::vector<Event>& found);

// The latitude of the Earth (or, with `fromSun`, the Sun) above Saturn's ring plane at a moment
// (TT), degrees.
double saturnRingOpening(double jdTt, bool fromSun);
