// Apparent magnitudes the published formulas give where the planets' own leave something out:
// Saturn with its rings, and the Moon by its phase.
#pragma once

// Saturn's visual magnitude seen from the Earth's centre at a moment (TT), with the rings'
// brightness as they open toward the Earth: the Astronomical Almanac's formula from 1984 on as
// J. Meeus gives it (Astronomical Algorithms, 2nd ed. 1998, chapter 41), with the ring's tilt B and
// the difference of Saturnicentric longitudes of the Sun and the Earth (Delta U) of chapter 45.
double saturnMagnitude(double jdTt);

// The Moon's visual magnitude seen from the Earth's centre at a moment (TT): V(1,0) = +0.21 and
// the phase law 0.026 |a| + 4e-9 a^4 (a the phase angle in degrees) of Allen's Astrophysical
// Quantities (4th ed., 2000, section 12.5), which give -12.74 for the full Moon at its mean
// distance.
double moonMagnitude(double jdTt);
