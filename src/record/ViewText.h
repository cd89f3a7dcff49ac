// The one-line text of a view, to pass on and to restore: the moment, the clock's rate, the
// layout, the camera (what it follows or rides with, its place from that body's centre, where it
// looks), the field of view and the overlays. For example:
//   orbivane-view 1 date=2026-12-17T00:00:00.000Z rate=86400 layout=overview camera=follow
//   target=Earth pos=0.5,1.25,-3 look=-0.15,-0.37,0.92 up=0,1,0 fov=45 show=labels,orbits
#pragma once

#include "clock/Vec3d.h"

#include <string>
#include <vector>

enum class ViewCamera { free, follow, ride, galaxy };

struct ViewText {
    double jdUt = 2451545.0; // J2000
    double rate = 0.0;       // simulated seconds per real second
    bool trueLayout = false;
    ViewCamera camera = ViewCamera::free;
    std::string target;   // the body the place is measured from (free, follow); or empty
    std::string rideFrom; // ride: the body ridden with, and the one looked at (may be empty)
    std::string rideAt;
    Vec3d position{0, 0, 0}; // the camera from the target's centre, in the layout's scene units
    Vec3d look{0, 0, 1};     // directions, of any length but 0
    Vec3d up{0, 1, 0};
    double fovDegrees = 45.0;
    bool labels = false, orbits = false, constellations = false;
    // Where the names stood in the text read (columns from 1), for a name no body has.
    int targetColumn = 0, fromColumn = 0, atColumn = 0;
};

// What was wrong with a part of a view text, and the column (from 1) where that part begins.
struct ViewTextProblem {
    int column = 0;
    std::string what;
};

// The longest view text read: a longer one is refused whole.
constexpr size_t longestViewText = 2000;

std::string formatViewText(const ViewText& view);

// Reads a view text into `view`. Each part that is wrong is told with its column and leaves that
// part of `view` as it was; the rest is read. The text must begin "orbivane-view 1"; without it,
// or longer than longestViewText, nothing is read. True when there was no problem.
bool parseViewText(const std::string& text, ViewText& view, std::vector<ViewTextProblem>& problems);
