// Lunar eclipses: the Moon against the Earth's umbra and penumbra, enlarged for the atmosphere
// by Danjon's rule (the Earth's radius by 1/85, less its flattening), as the eclipse canon does.
#pragma once

#include "events/Event.h"

#include <vector>

// Every lunar eclipse whose greatest eclipse falls between two moments (TT), in time order.
std::vector<Event> findLunarEclipses(double fromTt, double toTt);

// The lunar eclipse near a full moon (within two hours of `nearTt`, TT); false when the Moon
// misses the penumbra.
bool lunarEclipseNear(double nearTt, Event& eclipse);
