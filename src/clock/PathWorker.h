// Where the integrated paths of the small bodies grow: at once for the reports and tests, or, in
// the window, on a thread of their own, the body shown on its two-body place until its path
// reaches the moment, so that a date typed centuries away never freezes a frame.
#pragma once

#include "clock/PerturbedOrbit.h"

#include <memory>

// Whether paths grow in the background (off until the window turns it on).
void setPathsInBackground(bool on);

// The body's heliocentric place (AU, ecliptic J2000) at a moment (TT): from its path, grown to
// the moment first or, in the background, asked for and meanwhile the elements' two-body place.
Vec3d placeOnPath(const std::shared_ptr<PerturbedOrbit>& path, double jdTt);

// Ends the background thread, the batch it works on left unfinished. Safe to call twice.
void stopPathWorker();
