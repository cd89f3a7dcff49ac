// The way onto the ground and off it: standing at the chosen place on its body, and flying back
// out to the body.
#pragma once

// Stands at the chosen place, in the true layout. False, with a hint, when no place is chosen or
// its body is not in the scene.
bool standAtPlace();

// J: onto the ground at the chosen place, or back out to a view of its body.
void toggleGround();

// A new place chosen while on the ground: the camera moves there.
void followPlaceOnGround();
