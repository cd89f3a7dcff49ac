// Which constellation a direction lies in: the IAU boundaries as Roman's table of spans (Roman
// 1987, PASP 99, 695; CDS catalogue VI/42), shipped as sky/constellation_spans.dat from
// stellarium-data. Each line is "RA_low RA_high Dec_low Abbreviation" in the equator of B1875.0
// (hours as h:mm:ss, degrees as d:mm); the first line, in the table's order, whose RA range holds a
// direction and whose lower declination lies below it names the constellation.
#pragma once

#include <string>
#include <vector>

struct ConstellationSpan {
    double raLowHours = 0.0, raHighHours = 0.0, decLowDegrees = 0.0;
    std::string abbreviation; // "UMi"
};

struct ConstellationSpans {
    std::vector<ConstellationSpan> spans; // the table's order

    // The abbreviation of the constellation of a J2000 right ascension and declination
    // (degrees), or "" when the table holds no span for it (an empty or broken table).
    std::string constellationOf(double raDeg, double decDeg) const;
};

// Reads the table held in `text`. Blank lines and lines starting with '#' are skipped; every other
// line that is not a span (a field missing or not a number, an hour outside 0-24, a declination
// outside -90 to 90, an abbreviation not of three letters) is an "ERROR: " line naming the file
// and line, and is left out.
ConstellationSpans readConstellationSpans(const std::string& text, const char* fileName);

// The table of the run-time folder's sky/constellation_spans.dat, read through the engine's file
// system; empty, after an error line, when it cannot be read.
ConstellationSpans loadShippedConstellationSpans();
