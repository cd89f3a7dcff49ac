// The field of view fitted to a body: the key that zooms so that the selected body fills about a
// third of the view, as a first look through a telescope would frame it.
#pragma once

// The vertical field (degrees) in which a ball of this radius at this distance spans a third;
// the widest field when the camera is inside it or the sizes are no numbers.
double fieldToFit(double radius, double distance);

// Fits the field to the selected body, kept within the zoom's range; in free flight the camera
// turns to the body first. Without a selection, or with the view centred on another body, a
// hint says why nothing changed.
void fitSelectedInView();
