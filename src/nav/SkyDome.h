// The sky over the ground: a dome round the camera coloured by the air of the body stood on, drawn
// over the stars and behind the bodies while the camera stands on the ground.
#pragma once

// Adds the dome to the scene, after the maps' own sky, so that it is drawn over the stars.
void createSkyDome();

// The share of the Sun's disc not hidden by a body in front of it, seen from the camera (1 when
// nothing is in front), from the discs' angular radii and the angle between their centres.
double uncoveredShare(double sunRadius, double coverRadius, double separation);
