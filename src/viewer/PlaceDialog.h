// The place dialog (key Y): one line of text that takes a city, coordinates or a body and
// coordinates, as --place does, and stands the observer there; a bad entry is explained in the
// dialog and the old place is kept.
#pragma once

#include <irrlicht.h>

// Opens the modal dialog with the place now chosen (its word) in the text field.
void openPlaceDialog();

// Every GUI event of a control of the place window.
void handlePlaceEvent(const irr::SEvent& event);
