// Which way is up on screen. Looking from a body's centre or flying free in the true layout, up
// is the Earth's celestial north (J2000), so the Moon and the constellations stand as observers
// know them; a toggle gives the ecliptic's north instead. Following a body, which a drag turns
// round the ecliptic's axis, and in the overview, whose orbits are its horizon, up stays the
// ecliptic's north.
#pragma once

#include "clock/Vec3d.h"

// The toggle: up is the ecliptic's north everywhere, or back.
void toggleEclipticUp();
bool eclipticUp();

// The up vector (scene axes, unit) for a view along `look`; `fromInside` for a view from a body's
// centre or in free flight in the true layout. Near the pole, where celestial north is no
// direction on screen, the ecliptic's north stands in.
Vec3d viewUpFor(const Vec3d& look, bool fromInside);

// Back to celestial north (a new start-up).
void resetViewUp();
