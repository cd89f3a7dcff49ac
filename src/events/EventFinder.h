// The event finder: every event of the kinds asked for over a span of the clock's range, in time
// order, computed without a window or an engine.
#pragma once

#include "clock/DeltaT.h"
#include "events/Event.h"
#include "events/EventSources.h"

#include <vector>

// Events whose greatest moments fall between two moments given in universal time (Julian
// dates), in time order. The kinds that need the scene's orbits (sourcedEventKinds) are left out.
std::vector<Event> findEvents(double fromUt, double toUt, EventKindSet kinds);
// The same with the Galilean moons' and the comets' orbits: their phenomena and perihelia too
// (the moons' phenomena by their start and end moments).
std::vector<Event> findEvents(double fromUt, double toUt, EventKindSet kinds,
                              const EventSources& sources);
