// The positions report: the maps loaded without a window, the clock set to a moment, every
// animator run once, and one CSV row per map object with a scene node written out.
#pragma once

#include <cstdio>

// Writes the report for a moment (Julian date, UT) to `out`; log lines go to standard error.
// Positions are scene units of the overview, or with `trueKm` kilometres from the Sun's centre in
// the same axes. Returns the program's exit code: 0, or 1 when the engine could not start.
int printPositions(double jdUt, FILE* out, bool trueKm = false);
