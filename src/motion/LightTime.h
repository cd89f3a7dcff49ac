// Light as it travels: each body is drawn where the camera sees it, at the moment its light left
// it, not where it is at the clock's moment. The observer is the camera's true place (a body's
// centre or a point in kilometres from the Sun); with no observer, or the light time switched off,
// every body stands at the clock's moment (the geometric view).
#pragma once

#include "clock/Vec3d.h"

#include <irrlicht.h>

constexpr double speedOfLightKmPerSecond = 299792.458;

// The setting (Options, config.dat `lighttime`): on by default.
void setLightTimeOn(bool on);
bool lightTimeOn();

// The observer for the frames to come: a node's true place at the clock's moment, or a fixed
// true place (km from the Sun, ecliptic J2000), or none.
void observeLightFrom(const irr::scene::ISceneNode* node);
void observeLightAt(const Vec3d& heliocentricKm);
void observeNoLight();

// The moment (TT) at which the light that reaches the observer at jdTt left the node, iterated
// until the moment moves less than a millisecond; jdTt itself with no observer or the setting
// off. Each node's last light time is the first guess for the next moment, so a clock that
// barely moves costs one evaluation of its place.
double lightTimeMoment(const irr::scene::ISceneNode* node, double jdTt);

// The light time in days over a distance in kilometres.
double lightDaysOver(double km);

// Forgets the observer and every node's light time (a new start-up).
void resetLightTime();
