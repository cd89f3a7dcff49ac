// Close conjunctions of two planets seen from the Earth: equal geocentric ecliptic longitude with
// the centres less than a degree apart.
#pragma once

#include "events/Event.h"
#include "events/PlanetSky.h"

#include <vector>

constexpr double closeConjunctionDegrees = 1.0;

// The close conjunctions whose moments fall inside the grid's span, found on the grid and refined
// on the theories. Bodies are named "Venus+Jupiter", the inner planet first.
void findPlanetConjunctions(const SkyGrid& grid, std::vector<Event>& found);
