// Local time of the clock's moments: the zone's offset from universal time comes from the C
// library's zone rules (TZ), which cover the whole range with 64-bit time_t; the calendar is the
// clock's own, since the library's dates are proleptic Gregorian. A place can choose a zone of
// the zone database instead of the machine's.
#pragma once

#include <string>

// Seconds east of Greenwich of local time at a moment (a Julian date in universal time); 0 when
// the library knows no offset or the moment is not a date.
long localOffsetSeconds(double jdUt);

// The moment, in universal time, that a local clock shows as jdLocal (a Julian date on the local
// clock). Inside a gap of a daylight saving change it takes the offset from before the change.
double universalFromLocal(double jdLocal);

// The present moment from the system clock, as a Julian date in universal time.
double currentJulianDate();

// Takes local time from the zone database's zone of this name ("Europe/Paris", "UTC") instead of
// the machine's; an empty name goes back to the machine's zone. False, with the zone unchanged,
// for a name that is not a zone file under the database's folder.
bool useTimeZone(const std::string& zone);

// The zone chosen with useTimeZone, or empty for the machine's.
const std::string& timeZoneInUse();
