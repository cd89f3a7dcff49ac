// The navigation's state: what is selected and hovered, what the camera does (free, flying to a
// body or the home view, following a body), the mouse press being judged, and the hint on
// screen. Lives for the whole run, like the viewer's own state.
#pragma once

#include "nav/FlightPath.h"

#include <irrlicht.h>

enum class CameraMode { free, flying, following };

struct NavState {
    int selected = -1; // catalogue index of the selected body, or -1
    int hovered = -1;  // the body under the pointer on this frame, or -1
    // A catalogue star chosen by a click or by Find (its index in the map's star catalogue), or
    // -1. A selected body comes first: the star is what is selected only while no body is.
    int selectedStar = -1;

    CameraMode mode = CameraMode::free;
    int target = -1; // the body flown to or followed (the Sun in the home view), or -1
    FlightPlan plan;
    irr::u32 flightStartMs = 0;
    Vec3d followDirection{0, 0, -1}; // unit, from the followed body to the camera
    double followDistance = 1.0;     // distance now, moving towards zoomDistance
    double zoomDistance = 1.0;       // distance the wheel asked for
    // Riding with a body (Camera dialog): the camera's distance ahead of the body's centre
    // along the view, which the wheel and the movement keys change.
    double rideOffset = 0.0;
    irr::s32 rideFromIndex = 0; // the Look From choice the offset belongs to

    // A left press on the scene, judged where it happened.
    bool pressed = false;
    irr::core::position2d<irr::s32> pressAt;
    irr::core::position2d<irr::s32> dragAt;
    int pressBody = -1;
    int pressStar = -1; // the star under the press when no body is
    bool dragging = false;

    bool labelsVisible = false; // the Labels switch: body labels are laid out and drawn

    irr::core::stringw hint;
    irr::u32 hintUntilMs = 0;
    bool hintEndsAtKey = false; // a start-up notice: the first key takes it away
    irr::u32 lastFrameMs = 0;
};

extern NavState nav;

// Back to the start-up state (nothing selected, the camera free).
void resetNavState();

// Real time in milliseconds: the engine's real clock, never the simulated time, so flights,
// fades and speeds keep their pace at every time speed.
irr::u32 navRealTimeMs();

// Replaces the real clock (tests step it by hand); null restores the engine's clock.
void setNavClock(irr::u32 (*clock)());

// Shows a short text on screen for a few seconds.
void showHint(const wchar_t* text);
// The same for as long as asked: the caption of an event being watched.
void showCaption(const wchar_t* text, irr::u32 milliseconds);
// The same until the first key or for as long as asked: a start-up notice.
void showNotice(const wchar_t* text, irr::u32 milliseconds);
// A key was pressed: a notice goes.
void endNoticeAtKey();
// Takes the hint or caption off at once: a Watch's caption speaks of a moment the clock has left
// when another date is set.
void clearCaption();
