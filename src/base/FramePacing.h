// When the next frame is due: full rate while something needs it, a low rate when the scene is
// left alone or the window is in the background, none while the window cannot be seen. A pure
// function, so that each rule is tested.
#pragma once

#include <limits>

// What the decision looks at, measured after the last drawn frame.
struct PacingInput {
    bool inBackground; // window not active, background rendering off, no picture asked for
    bool windowShown;  // neither minimised nor unmapped
    double sinceInput; // real seconds since the last key or mouse event
    bool busy;         // a fade, a flight or a camera being dragged
    double clockRate;  // simulated seconds per real second; 0 when time stands still
    double motion;     // fastest on-screen motion of the scene, pixels per real second
    unsigned maxFps;   // the frame cap; 0 for none
};

// Real seconds of no input after which the scene counts as left alone.
constexpr double quietAfterSeconds = 3.0;
// The slow rate still updates the date read-out twice a second.
constexpr double idleFps = 2.0;
// With time standing still and no input, a frame now and then keeps the window's picture whole.
constexpr double stillInterval = 5.0;
// A window in the background is still drawn now and then, so that it never stays black (a window
// manager may not give a new window the focus) and an exposed part is repaired.
constexpr double backgroundInterval = 1.0;
// No frame at all until something changes.
constexpr double noFrame = std::numeric_limits<double>::infinity();

// Real seconds from the last frame to the next: 0 for at once, noFrame for none. Left alone,
// the rate is the one at which nothing moves more than a pixel from frame to frame, between the
// idle rate and the cap.
double frameInterval(const PacingInput& input);
