// The simulated clock's calendar: the engine timer counts simulated seconds since
// 2007-06-07 00:00:00 local time.
#pragma once

#include <irrlicht.h>

#include <ctime>

// The date read-out for a timer value: the local date and time of 2007-06-07 00:00:00 local time
// plus that many seconds, as "2007-Jun-07 00:00:00".
irr::core::stringc formatSimulatedDate(irr::u32 timerValue);

// The timer value that shows the instant `now`: seconds from 2007-06-07 00:00:00 local time,
// cut to 32 bits.
irr::u32 simulatedClockAt(std::time_t now);

// The timer value at which the maps' own moment, 2007-06-07 00:00:00 universal time, falls on the
// local calendar above (cut to 32 bits). The maps place every body for that moment; loading them
// with the timer at this value keeps the orbits in step with the local date in every time zone.
irr::u32 mapEpochTimerValue();
