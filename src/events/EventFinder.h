// The event finder: every event of the kinds asked for over a span of the clock's range, in time
// order, computed without a window or an engine.
#pragma once

#include "events/Event.h"

#include <vector>

// Events whose greatest moments fall between two moments given in universal time (Julian
// dates), in time order. Kinds the finder does not compute yet are left out.
std::vector<Event> findEvents(double fromUt, double toUt, EventKindSet kinds);

// Terrestrial Time of a moment in universal time and back, through the canon's Delta T.
double terrestrialOfUniversal(double jdUt);
double universalOfTerrestrial(double jdTt);
