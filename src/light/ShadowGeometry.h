// Eclipse geometry in true sizes and distances: how much of the Sun's disc a caster hides from a
// point, whether a caster's shadow can reach a receiver at all, and what a receiver's shader
// needs to darken it, expressed around the receiver so that it maps onto the drawn (enlarged)
// globe by direction from its centre.
#pragma once

#include "clock/Vec3d.h"

#include <vector>

// A body as a sphere: centre and radius in kilometres, in any one frame.
struct Ball {
    Vec3d centre;
    double radius = 0.0;
};

// A body that may shadow the receiver. The one with an atmosphere (the Earth) casts the shadow of
// Danjon's rule (clock/EarthShadow.h) whatever its radius here, and lights its umbra with the red
// light the air bends in.
struct Caster {
    Ball ball;
    bool atmosphere = false;
};

// The most casters one receiver's shader takes at once.
constexpr int maxShadowCasters = 4;

// Fraction of the Sun's disc (angular radius sunRadius) left uncovered by a disc of angular radius
// casterRadius whose centre is `separation` from the Sun's (all in radians; the discs are treated
// as flat, which holds for the small angles of eclipses): 1 in full light, 0 in the umbra.
double uncoveredSunFraction(double sunRadius, double casterRadius, double separation);

// The same seen from a point: the share of sunlight that reaches it past the caster.
double sunlightAt(const Vec3d& point, const Ball& sun, const Ball& caster);

// The cheap test: false when no point of the receiver can lie in the caster's penumbra (the
// receiver is nearer the Sun than the caster, or off the penumbra cone's side).
bool shadowMayReach(const Ball& sun, const Ball& caster, const Ball& receiver);

// What a receiver's shader takes: directions in scene axes, lengths in receiver radii, relative
// to the receiver's centre.
struct ReceiverShading {
    Vec3d sunDirection;            // unit vector toward the Sun
    double sunAngularRadius = 0.0; // radians, as seen from the receiver's centre
    int casterCount = 0;
    Vec3d casterCentre[maxShadowCasters];
    double casterRadius[maxShadowCasters] = {};
    bool reddened[maxShadowCasters] = {};
};

// The shading of a receiver from true positions in the ecliptic frame (km): the Sun's direction
// and size, and the first maxShadowCasters casters that pass the cheap test.
ReceiverShading receiverShading(const Ball& sun, const Ball& receiver,
                                const std::vector<Caster>& casters);
