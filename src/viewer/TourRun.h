// A tour played in the viewer: its file read (each wrong line told and left out), its steps run on
// the navigation's clock (a recording's frames step it exactly), its captions in large letters
// with a shadow; Space pauses it, Escape ends it.
#pragma once

#include <irrlicht.h>

#include <string>

// Reads and starts the tour of `file`; false (after an ERROR line naming the file) when it cannot
// be read or has no step. The seconds it takes to play go to `seconds`.
bool startTour(const std::string& file, double& seconds);

bool tourPlaying();

// Once a frame: the tour moves on by the navigation clock's time since the last frame.
void updateTour();

// Space pauses or resumes a playing tour (holding the clock meanwhile), Escape ends it; true when
// the key was the tour's.
bool handleTourKey(const irr::SEvent::SKeyInput& key);

// Ends the tour where it stands and takes its caption away.
void endTour();
