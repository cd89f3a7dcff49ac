// When a body rises, crosses the meridian and sets at a place on a given day. A body rises and
// sets as PyEphem and the almanacs take it: its upper limb on a level horizon, lifted by the
// standard air's refraction; it transits when the meridian of the place's apparent sidereal time
// meets its apparent geocentric right ascension.
#pragma once

#include "place/SkyFromPlace.h"

struct DayEvents {
    // Julian dates (UT); NaN where the body does not rise, transit or set within the day.
    double rise, transit, set;
};

// The first rise, transit and set from dayStart to dayEnd (Julian dates, UT).
DayEvents dayEventsOf(const SkyBody& body, const Place& place, double dayStart, double dayEnd,
                      const Air& air = Air());

// The local day (by the zone in use, clock/LocalTime) that holds a moment, as its first moment
// and the first of the next day, Julian dates in UT.
void localDayOf(double jdUt, double& dayStart, double& dayEnd);
