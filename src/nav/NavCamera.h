// What the viewer camera does between the user's commands: flights to a body or to the home
// view, following and orbiting a body, riding with a body, and the walls of free flight. The
// camera is placed once per frame after the scene's animators moved the bodies, so a followed
// body stays centred whatever the time speed.
#pragma once

#include "clock/Vec3d.h"

#include <irrlicht.h>

// Distance of the start-up view from the Sun and its height above the ecliptic (degrees).
constexpr double startupDistance = 1000.0;
constexpr double startupElevationDegrees = 30.0;

// Puts the camera at the start-up view at once: the inner planets from 30 degrees above the
// ecliptic, following the Sun (a drag turns round it, the wheel zooms).
void placeAtStartupView(irr::scene::ICameraSceneNode* camera);

// G: a flight to the selected body, or 10 times closer when already following it there; a hint
// when nothing is selected or the camera is as close as it goes.
void goToSelected();

// A flight to body `index` of the catalogue, from where the camera is now.
void goToBody(int index);

// A flight to body `index` that ends on the side of body `facing` (the Earth seen from the Sun's
// side), raised `asideDegrees` off the line between them so that a body on the line does not hide
// it; then follows it.
void goToBodyFacing(int index, int facing, double asideDegrees);

// H: a flight back to the start-up view, which then follows the Sun.
void goHome();

// Turns the camera where it stands towards a direction of the sky (unit, scene axes: a star, a
// deep-sky object, which cannot be flown to) and sets the field of view (degrees, within the
// zoom's range); the camera is left free.
void turnToSky(const Vec3d& direction, double fieldDegrees);

// Stops a flight where the camera is; the camera is then free.
void cancelFlight();

// A left drag of (dx, dy) pixels: turns the view round the followed body, or in place.
void dragView(irr::s32 dx, irr::s32 dy);

// Turns the camera round the followed body by `radians` about the scene's up axis (a tour's
// orbit); nothing when no body is followed.
void turnRoundFollowed(double radians);

// Wheel notches (positive: away from the user, forwards): zoom while following, nearer or
// farther while riding, forwards or backwards in free flight.
void wheelView(int notches);

// Once per frame, after the bodies moved: places the camera for its mode.
void placeViewerCamera(irr::scene::ICameraSceneNode* camera);

// The camera as a view passed on tells it: what it does, the body it is measured from, its place
// from that body's centre and where it looks (scene units and axes of the layout in force).
enum class PoseMode { free, follow, ride };
struct CameraPose {
    PoseMode mode = PoseMode::free;
    int body = -1;  // free: the body followed last, or the Sun; follow: the body; ride: from
    int aimAt = -1; // ride: the body looked at, or -1
    Vec3d offset;   // camera minus the body's centre (free: the Sun's when body is -1)
    Vec3d look{1, 0, 0};
};

// The camera's pose now (a flight counts as free flight where it stands).
CameraPose currentCameraPose();

// Puts the camera in the pose (a ride through the Camera dialog's choices), leaving any flight and
// mouse look, at its next placement, once the bodies stand where the clock and the layout now put
// them; a body out of the catalogue counts as none.
void setCameraPose(const CameraPose& pose);
// Forgets a pose not yet placed: the state before start-up.
void forgetCameraPose();
