// Transits of Mercury and Venus across the Sun seen from the Earth's centre: the inferior
// conjunctions from their mean period refined on the theories, and for those close enough to a
// node the outer contacts and the greatest transit (the centres closest).
#pragma once

#include "events/Event.h"

#include <vector>

// Every transit whose greatest moment falls between two moments (TT), in time order.
std::vector<Event> findTransits(double fromTt, double toTt);
