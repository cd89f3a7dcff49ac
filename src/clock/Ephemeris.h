// The bodies whose positions come from a theory: the planets (VSOP87), Pluto and the Moon
// (ELP 2000-82B), through libnova; Pluto outside the years its series covers from JPL's mean
// elements for 3000 BC to AD 3000.
#pragma once

#include "clock/Frames.h"

enum class EphemerisBody {
    mercury,
    venus,
    earth,
    mars,
    jupiter,
    saturn,
    uranus,
    neptune,
    pluto,
    moon
};
constexpr int ephemerisBodyCount = 10;

// The body of a name as the maps give it ("Mercury" ... "Pluto", "Moon"); false for any other.
bool findEphemerisBody(const char* name, EphemerisBody& body);

// Position at a moment (TT) in the ecliptic J2000 frame: heliocentric in astronomical units for
// the planets and Pluto, geocentric in kilometres for the Moon, whose theory is corrected to the
// tidal acceleration that Delta T goes with. Each call evaluates the theory.
Vec3d ephemerisPosition(EphemerisBody body, double jdTt);

// A planet's or the Moon's apparent visual magnitude seen from the Earth at a moment (TT), by
// libnova's published formulas, Saturn's with its rings and the Moon's by its phase
// (clock/Magnitudes.h); NaN for the Earth.
double magnitudeFromEarth(EphemerisBody body, double jdTt);
