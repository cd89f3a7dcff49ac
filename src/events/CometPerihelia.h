// The comets' perihelion passages on the orbits the scene gives them.
#pragma once

#include "events/Event.h"
#include "events/EventSources.h"

#include <vector>

// The passages between two moments (TT), in time order. A comet with several sets of elements
// follows each set in the years nearer its epoch than any other's, as the scene moves it; a set
// that is not a closed orbit with a mean motion gives none.
std::vector<Event> findPerihelia(const std::vector<CometOrbit>& comets, double fromTt, double toTt);
