// The events as CSV for the command line: kind,subtype,time_utc,time_tt,bodies,magnitude,gamma.
#pragma once

#include "events/Event.h"

#include <cstdio>
#include <string>
#include <vector>

// A moment as ISO 8601 with a Z, to the second, astronomical years ("-0584-05-28T14:30:00Z"),
// the Julian calendar before 1582-10-15.
std::string isoMoment(double jd);

// One event as a CSV line without its line end; magnitude and gamma are empty but for eclipses
// (the lunar eclipses' magnitude is the umbral one).
std::string eventCsvLine(const Event& event);

// The header line and one line per event.
void writeEventsCsv(const std::vector<Event>& events, FILE* out);
