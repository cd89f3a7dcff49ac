// Solar eclipses: the Moon's shadow cone against the Earth in the fundamental plane (through the
// Earth's centre, across the shadow's axis), its kind, greatest eclipse, gamma and magnitude.
#pragma once

#include "events/Event.h"

#include <vector>

// Every solar eclipse whose greatest eclipse falls between two moments (TT), in time order.
std::vector<Event> findSolarEclipses(double fromTt, double toTt);

// The solar eclipse near a new moon (within two hours of `nearTt`, TT); false when the shadow
// misses the Earth.
bool solarEclipseNear(double nearTt, Event& eclipse);
