// How an event is shown to a user who chose it: its one-line description, and the watching plan
// (where the clock starts, how fast it runs, and from where the camera looks) that shows the
// event in tens of seconds. Pure decisions on an Event; the viewer carries them out.
#pragma once

#include "events/Event.h"

#include <string>

// Where the camera goes to watch.
enum class Viewpoint {
    follow, // fly to `body` and follow it, from the side of `facing` (none: the usual go-to)
    ride    // ride with `body`, looking at `facing`
};

struct WatchPlan {
    double startTt = 0.0; // the clock is set here, a little before what is to be seen
    double rate = 60.0;   // simulated seconds per real second
    Viewpoint viewpoint = Viewpoint::follow;
    std::string body;        // a body's title: "Earth", "Jupiter", "Halley's Comet"
    std::string facing;      // the body whose side the camera takes, or looks at; empty: none
    double asideDegrees = 0; // the camera raised this far off the line to `facing`, so that
                             // the body between (the Moon before the Earth) does not hide it
    // Seen in the true layout through this field of view (degrees), so that what happens fills
    // the view as through a telescope; 0 keeps the layout and the field as they are.
    double fieldDegrees = 0;
};

// "Total solar eclipse", "Io's shadow begins to cross Jupiter", "Venus at greatest elongation
// east", with the magnitude of an eclipse: one line for a list.
std::string describeEvent(const Event& event);

// The plan that shows the event: the clock starts before it (before the first contact of a
// transit, before a moon's phenomenon begins or ends) at a rate that lets it pass in about half
// a minute of real time.
WatchPlan watchPlanOf(const Event& event);
