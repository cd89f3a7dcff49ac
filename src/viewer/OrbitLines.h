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
// The M key: adds or takes away the orbits of the comets, asteroids and dwarf planets, whose
// long ellipses would cross every view from the Earth; off at start-up. Shows the lines when
// they were hidden, and says what it did.
void toggleMinorOrbitLines();
// Whether an orbit's line is drawn with the lines shown: a body on the solar mapping (a minor
// body) only while M has added them.
bool orbitLineWanted(const OrbitSource& source);

// The ellipse drawn for an orbit at a moment (TT): its elements', or for a body placed by an
// ephemeris the osculating ellipse through it. False when there is none.
bool orbitLineShape(const OrbitSource& source, double jdTt, OrbitShape& shape);
