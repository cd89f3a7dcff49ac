// Where scene points and bodies land in the window for a camera: the same projection the
// renderer uses, computed from the camera's current position and target, so that it holds at the
// moment of a click as well as while drawing.
#pragma once

#include "nav/NavMath.h"
#include "nav/ScreenPick.h"

#include <irrlicht.h>

#include <vector>

struct ScreenView {
    irr::core::matrix4 viewProjection;
    Vec3d eye;
    irr::f32 width = 0;
    irr::f32 height = 0;
    double focalPixels = 1; // pixels per unit of size at unit distance
    double nearValue = 0;
    double farValue = 0;
};

struct ScreenPoint {
    irr::f32 x = 0, y = 0;
    bool inFront = false; // ahead of the camera's near plane and within its far value
};

ScreenView viewOf(const irr::scene::ICameraSceneNode* camera,
                  const irr::core::dimension2d<irr::u32>& screen);

ScreenPoint projectPoint(const ScreenView& view, const Vec3d& point);

// Where a direction of the sky lands (a catalogue star, at infinity): any point far along it
// from the eye projects there, and halfway to the far value keeps it in front.
ScreenPoint projectDirection(const ScreenView& view, const Vec3d& direction);

// The drawn radius in pixels of a sphere of `radius` at `distance` from the eye; very large when
// the eye is inside it.
double projectedRadius(const ScreenView& view, double radius, double distance);

// Every shown body of the catalogue as drawn; `excluded` (a catalogue index, -1 for none) and
// bodies that hold the eye are never in front.
std::vector<BodyDisc> bodyDiscs(const ScreenView& view, int excluded);

// The view of the active camera (the viewer camera, or the galaxy camera in the galaxy view) in
// the window as it is now.
ScreenView currentView();
