// The events report of --events: the finder run over the command line's span and kinds without
// a window, its CSV on standard output; and the orbits it takes from the scene.
#pragma once

#include "events/EventSources.h"
#include "shell/CommandLine.h"

#include <cstdio>

class GameMap;

// The orbits the finder needs (EventSources) from a loaded scene: the Galilean moons' and the
// comets' (the bodies whose node carries a coma), as the scene moves them.
EventSources eventSourcesOfMap(const GameMap& map);

// Writes the CSV of the events of `line` to `out`; notes go to standard error. Returns the
// program's exit code, 0.
int printEvents(const CommandLine& line, FILE* out);
