// The planets against the Sun seen from the Earth: conjunctions of every planet with the Sun
// (inferior and superior for Mercury and Venus), oppositions of the planets beyond the Earth and
// greatest elongations of Mercury and Venus, all in geocentric ecliptic longitude (the
// elongations in the angle from the Sun).
#pragma once

#include "events/Event.h"
#include "events/PlanetSky.h"

#include <vector>

// The events of the kinds asked for whose moments fall inside the grid's span, found on the grid
// and refined on the theories.
void findPlanetSunEvents(const SkyGrid& grid, EventKindSet kinds, std::vector<Event>& found);
