// The world's two layouts and the state of the one drawn. The overview is what the maps describe
// (distances compressed, bodies enlarged); the true layout has true distances and radii, one
// scene unit a thousand kilometres. Between them, while the view moves from one to the other,
// places blend linearly and sizes geometrically.
//
// Invariants: trueShare lies in [0, 1]; with trueShare 0 the origin is (0, 0, 0) and every node
// stands where the overview has always put it. With a true share the scene spans billions of
// units, more than a float holds to a pixel, so every position is worked out in double, the
// origin subtracted, and only then handed to the engine: the camera stays near the engine's
// origin and what it looks at closely is drawn from small, exact numbers.
#pragma once

#include "clock/Vec3d.h"

constexpr double kmPerTrueUnit = 1000.0;

struct WorldLayout {
    double trueShare = 0.0;
    // The layout position (scene axes, blended units) drawn at the engine's origin.
    Vec3d origin;
};

const WorldLayout& worldLayout();
// Sets the share (clamped into [0, 1]) and the origin; the origin is dropped to zero with a zero
// share.
void setWorldLayout(double trueShare, const Vec3d& origin);
void resetWorldLayout();

// How many times farther apart than in the overview the true layout puts things, taken at the
// Earth's orbit (about 374), and the factor for a share: 1 in the overview, that ratio in the
// true layout, linear between (places blend linearly).
double trueDistanceRatio();
double distanceFactor(double share);
// The share at which the distances have grown by ratio^progress: a transition that runs its
// progress evenly looks like an even zoom rather than a sudden jump at its start.
double shareOfProgress(double progress);

// The blended offset of overview and true offsets, and the blended size factor (1 at the
// overview, trueFactor at the true layout).
Vec3d blendPlaces(const Vec3d& overview, const Vec3d& trueUnits, double share);
double blendSize(double trueFactor, double share);
