// The eight planets' heliocentric places as the pull on a small body needs them, many thousand
// times per simulated year: the ephemerides computed once on a grid of moments, shared by every
// body and thread, and interpolated between.
#pragma once

#include "clock/Frames.h"

#include <array>

constexpr int pullingPlanetCount = 8;
using PlanetPlaces = std::array<Vec3d, pullingPlanetCount>;

// Mercury ... Neptune from the Sun at a moment (TT), ecliptic J2000, AU. Safe to call from any
// thread; a grid moment is computed the first time any caller needs it.
PlanetPlaces planetPlacesForPull(double jdTt);
