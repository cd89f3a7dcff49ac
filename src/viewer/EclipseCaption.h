// What an eclipse's Watch caption adds to its one-line description: where a central solar
// eclipse is greatest, how long its totality or annularity lasts there and how wide the path is,
// or when a lunar eclipse's Moon enters, fills and leaves the umbra (local time, as the caption).
#pragma once

#include "events/Event.h"

#include <irrlicht.h>

// "; total for 4m 28s at 25.3 N 104.1 W, the path 197 km wide", "; in the umbra 05:09 to 08:47,
// total 06:26 to 07:31"; empty for other events and partial solar eclipses.
irr::core::stringw eclipseCircumstancesText(const Event& event);
