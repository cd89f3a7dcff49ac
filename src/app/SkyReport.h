// The sky of a place as CSV: where the Sun, the Moon, the planets and Pluto stand at a moment,
// and when they rise, transit and set on the place's local day.
#pragma once

#include "place/Place.h"

#include <cstdio>
#include <string>

// One line without its end:
// body,ra_deg,dec_deg,azimuth_deg,altitude_deg,apparent_altitude_deg,distance_au,magnitude,
// rise_utc,transit_utc,set_utc
std::string skyCsvLine(int body, const Place& place, double jdUt, double dayStart, double dayEnd);

// The header and a line per body for a place on the Earth at a moment (Julian date, UT); the day
// of the rise, transit and set is the local day (of the zone in use) that holds the moment.
void writeSkyCsv(const Place& place, double jdUt, FILE* out);
