// The orbit lines: the orbits of the bodies that circle the Sun, and of the moons of the body the
// camera rides with, each the ellipse the body travels at the date shown, drawn thin and faint.
#pragma once

#include "clock/OrbitShape.h"
#include "motion/OrbitAnimator.h"

#include <irrlicht.h>

// Adds the (hidden) node that draws the lines; one per scene.
void addOrbitLines();
// The O key: shows or hides them.
void toggleOrbitLines();
bool orbitLinesVisible();

// The ellipse drawn for an orbit at a moment (TT): its elements', or for a body placed by an
// ephemeris the osculating ellipse through it. False when there is none.
bool orbitLineShape(const OrbitSource& source, double jdTt, OrbitShape& shape);
