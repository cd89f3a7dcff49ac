// The true radii of the bodies that cast shadows, for the eclipse geometry: the scene draws every
// body enlarged, so its drawn size says nothing about where its shadow falls.
#pragma once

// Mean radius in kilometres of the body of this name ("Sun", "Earth", "Io", ...); 0 for a body
// the table does not hold (it then casts no shadow).
double trueRadiusKm(const char* name);

// The radial extent (km from the planet's centre) that a planet's ring texture spans, as the ring
// meshes are made (tools/gen_meshes.py); false for a planet without rings.
bool ringExtentKm(const char* planet, double& innerKm, double& outerKm);

// How many bodies the table holds, and the name of the n-th (for checks against data/bodies.csv).
int trueRadiusCount();
const char* trueRadiusName(int index);
