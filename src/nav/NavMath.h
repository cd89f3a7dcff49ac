// Small vector helpers of the navigation: directions on the unit sphere, eased fractions.
#pragma once

#include "clock/Vec3d.h"

constexpr double degreesPerRadian = 57.29577951308232;

// Ease-in and ease-out of a fraction: 0 and 1 at the ends, flat at both, 1.5 times the mean
// slope in the middle. Values outside 0..1 are held at the ends.
double smoothStep(double fraction);

// The angle between two directions, in radians (0 for a zero vector).
double angleBetween(const Vec3d& a, const Vec3d& b);

// Any unit vector at right angles to v.
Vec3d perpendicularTo(const Vec3d& v);

// Spherical interpolation between two unit vectors at a fraction of the angle between them;
// opposite vectors turn about some axis at right angles to them.
Vec3d slerpDirection(const Vec3d& from, const Vec3d& to, double fraction);

// `from` turned towards `toward` until it is at most maxAngle (radians) away from it.
Vec3d limitAngleTo(const Vec3d& from, const Vec3d& toward, double maxAngle);
