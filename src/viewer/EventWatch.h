// Watching a chosen event: the clock set a little before it at a speed that shows it, the camera
// sent to a viewpoint from which it shows, and a caption saying what is coming.
#pragma once

#include "events/Event.h"

#include <irrlicht.h>

// The local date and time of an event's moment, to the minute: "2024-Apr-08 20:17".
irr::core::stringw eventMomentText(const Event& event);

// Sets the clock and the camera for the event and shows its caption; false, with a hint, when
// the map lacks a body it needs.
bool watchEvent(const Event& event);
