// Standing on a body: the camera at a point of its surface, upright with the zenith up and turned
// in azimuth and altitude, the ground below the horizon and the cardinal points drawn over the
// scene.
#pragma once

#include "clock/Vec3d.h"

#include <irrlicht.h>

struct GroundSpot {
    int body = -1; // catalogue index of the body stood on
    double latitudeDeg = 0.0, longitudeDeg = 0.0;
    double heightKm = 0.0; // above the body's mean radius
};

// The place's local axes (unit, scene axes): up, towards the north along the surface, and east.
struct GroundAxes {
    Vec3d zenith, north, east;
};

// The local axes at a latitude and longitude (degrees, east positive) of a body whose prime
// meridian, east (longitude 90 on the equator) and north pole point the given ways.
GroundAxes groundAxesOf(const Vec3d& meridian, const Vec3d& east, const Vec3d& pole,
                        double latitudeDeg, double longitudeDeg);

// The direction of an azimuth (from the north through the east) and altitude (degrees).
Vec3d groundDirection(const GroundAxes& axes, double azimuthDeg, double altitudeDeg);

// Stands the camera on the body at the spot, looking south (north south of the equator) a little
// above the horizon; a spot off the catalogue leaves the camera as it is.
void standOnGround(const GroundSpot& spot);
// Back to free flight where the camera stands.
void leaveGround();
bool onGround();
const GroundSpot& groundSpot();

// Turns the view in place to an azimuth and altitude (degrees).
void lookFromGround(double azimuthDeg, double altitudeDeg);
double groundAzimuthDeg();
double groundAltitudeDeg();

// At the next placements, turns the view to the body (catalogue index) where it stands then.
void aimFromGround(int body);

// A left drag of (dx, dy) pixels on the ground: the sky is pulled along.
void turnOnGround(irr::s32 dx, irr::s32 dy);

// The local axes now, from the body's turning as drawn.
GroundAxes groundAxesNow();

// Once per frame while on the ground: the camera at the spot, the view upright.
void placeOnGround(irr::scene::ICameraSceneNode* camera);

// After the scene is drawn: the ground over what stands below the horizon, and N, E, S, W.
void drawGround();
