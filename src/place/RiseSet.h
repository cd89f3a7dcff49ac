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

// Twilight begins in the morning (dawn) and ends in the evening (dusk) when the Sun's centre is
// 6 (civil), 12 (nautical) or 18 degrees (astronomical) below a level horizon, no refraction
// taken: the almanacs' convention, and PyEphem's with its horizon set there and no air.
constexpr double twilightDepthsDeg[3] = {6.0, 12.0, 18.0};
struct Twilights {
    // Julian dates (UT), civil, nautical, astronomical; NaN where the day has none.
    double dawn[3], dusk[3];
};

// The first dawn and dusk of each twilight from dayStart to dayEnd (Julian dates, UT).
Twilights twilightsOf(const Place& place, double dayStart, double dayEnd);

// The local day (by the zone in use, clock/LocalTime) that holds a moment, as its first moment
// and the first of the next day, Julian dates in UT.
void localDayOf(double jdUt, double& dayStart, double& dayEnd);
