// The orbits the event finder takes from the loaded scene: the Galilean moons' and the comets',
// for their phenomena and perihelia, as the scene moves them. The Events window and --events
// both use it.
#pragma once

#include "events/EventSources.h"

class GameMap;

// The Galilean moons' orbits and the comets' (the bodies whose node carries a coma).
EventSources eventSourcesOfMap(const GameMap& map);
