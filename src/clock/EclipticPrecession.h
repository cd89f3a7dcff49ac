// Precession of the ecliptic and equinox: a direction in the ecliptic of a date turned into the
// ecliptic of J2000 and back (IAU 1976 precession, Lieske et al. 1977, in the form of J. Meeus,
// Astronomical Algorithms, 2nd ed., chapter 21, equations 21.5 and 21.6).
#pragma once

#include "clock/Frames.h"

// A vector in the mean ecliptic and equinox of a moment (TT) in the ecliptic of J2000.
Vec3d eclipticOfDateToJ2000(const Vec3d& v, double jdTt);
// The reverse turn: a vector in the ecliptic of J2000 in the mean ecliptic and equinox of a date.
Vec3d eclipticJ2000ToDate(const Vec3d& v, double jdTt);
