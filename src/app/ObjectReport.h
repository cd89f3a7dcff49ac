// The object report (--print-object NAME): what Find resolves a name to, as one CSV line, without
// a window, so that scripts and tests can ask.
#pragma once

#include <cstdio>
#include <string>

// Writes the header and one line "kind,name,designations,ra_deg,dec_deg,magnitude,constellation"
// for the best match of `name` at the moment (Julian date, UT): a star (kind "star", its J2000
// catalogue place), a deep-sky object (kind its type: "galaxy", "open-cluster", ...; its J2000
// place) or a body (kind "body", its geometric place seen from the Earth's centre, J2000).
// Designations (and a deep-sky object's other names) are separated by ";"; a cell the data lacks
// is empty. Returns the exit code: 0; 2 after a line naming the error
// when nothing matches; 1 when the engine could not start.
int printObject(const std::string& name, double jdUt, FILE* out);
