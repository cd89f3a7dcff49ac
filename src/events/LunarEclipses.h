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

// The moments (TT) at which the Moon's limb touches the shadows, around a lunar eclipse: the
// penumbra's first and last contacts, the umbra's (partial phase) and totality's; 0 for a
// contact the eclipse does not have.
struct LunarContacts {
    double penumbraStart = 0, umbraStart = 0, totalStart = 0;
    double totalEnd = 0, umbraEnd = 0, penumbraEnd = 0;
};
LunarContacts lunarContactsOf(const Event& eclipse);
