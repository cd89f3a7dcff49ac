// The ephemerides evaluated on a grid of moments and interpolated between them: the full theories
// cost up to half a millisecond a call (Mercury, the Moon), too much for every frame, while the
// positions they give are smooth enough that a quintic through six grid moments a day to a few
// months apart stays within a thousandth of a degree of them.
#pragma once

#include "clock/Ephemeris.h"

// Position as ephemerisPosition gives it, from the grid moments around jdTt; a grid moment is
// computed once and kept while the clock stays near it.
Vec3d sampledEphemerisPosition(EphemerisBody body, double jdTt);

// Grid step of a body in days.
double ephemerisGridStep(EphemerisBody body);
