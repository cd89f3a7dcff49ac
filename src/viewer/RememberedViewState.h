// The part of the viewer's state kept from one run to the next: the labels, the orbit lines, the
// constellations and the time speed, read from and written to the settings.
#pragma once

#include "base/AppContext.h"

// What the viewer shows now, with the speed the clock runs at or would resume at.
RememberedView viewToRemember();

// Shows the labels, orbit lines and constellations as remembered (the clock's speed is the
// caller's, since a speed on the command line comes first).
void showRememberedView(const RememberedView& view);
