// The texts of the time panel: the date read-out in local time, the zone it is given in and the
// clock's state.
#pragma once

#include <irrlicht.h>

class SimClock;

// The local date and time of a moment (a Julian date in universal time) as "2026-Dec-17
// 04:43:40": the Julian calendar before 1582-10-15, the Gregorian after, astronomical year
// numbers ("-500-Mar-15 12:00:00", "0000-Jan-01 00:00:00").
irr::core::stringc formatSimulatedDate(double jdUt);

// The zone of the read-out at that moment: "Local time (UTC)", "Local time (UTC+1)",
// "Local time (UTC-3:30)", "Local time (UTC+0:53:28)" (a local mean time of the past); in a zone
// a place chose, its city: "Paris (UTC+2)", or "UTC" alone.
irr::core::stringc formatLocalZone(double jdUt);

// What the clock does, shown beside the read-out: "START OF RANGE" or "END OF RANGE" when it
// stopped at an edge, "PAUSED", "BACKWARDS", "REAL TIME" (forwards at one second per second),
// or nothing.
irr::core::stringc formatClockState(const SimClock& clock);
