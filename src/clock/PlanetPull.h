// The acceleration of a small body in the Sun's frame under the pull of the Sun and the eight
// planets, the force that the integrated orbits (clock/PerturbedOrbit.h) follow.
#pragma once

#include "clock/Frames.h"

// Gauss's gravitational constant squared: the Sun's GM in AU^3 / day^2.
constexpr double sunGm = 0.01720209895 * 0.01720209895;

// Acceleration (AU / day^2, ecliptic J2000) of a massless body at a heliocentric place (AU) at a
// moment (TT): the Sun's pull, each planet's, and the planets' pull on the Sun taken off, since
// the frame moves with the Sun.
Vec3d smallBodyAcceleration(double jdTt, const Vec3d& place);
