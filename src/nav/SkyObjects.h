// The things of the sky beyond the bodies that Find and Go to know: the map's catalogue stars and
// the deep-sky objects that come with them, and how to tell a user what one is.
#pragma once

#include "clock/Vec3d.h"
#include "nav/NameLookup.h"

#include <irrlicht.h>

#include <string>
#include <vector>

// Takes the loaded map's star catalogue and, when the map has one, reads the deep-sky catalogue
// (sky/deepsky.dat) and the constellation boundaries beside it; a map without stars has neither.
void loadSkyObjects();
void clearSkyObjects();

// The catalogues loaded now (null members when there are none).
SkyCatalogues skyCatalogues();

// The scene direction of a star or deep-sky object (unit), and the field of view that frames it
// (degrees): a few degrees round a star, about three times a deep-sky object's size.
struct SkyTarget {
    Vec3d direction;
    double fieldDegrees = 5.0;
    irr::core::stringw description; // "Sirius (alpha CMa), magnitude -1.45, in CMa"
};
// `names` are the thing's names as Find ranked them. False for a body or nothing.
bool skyTargetOf(const NamedThing& thing, const FindNames& names, SkyTarget& target);

// The facts panel's lines for a catalogue star: its name, its other names, magnitude and colour
// index, J2000 place and constellation; empty for an index the catalogue lacks.
std::vector<std::string> starFactLines(int starIndex);

// Go to for a star or a deep-sky object (`target` made by skyTargetOf for `thing`): the camera
// turns to it where it stands, the hint says what it is, and a star becomes the selection.
void lookAtSkyThing(const NamedThing& thing, const SkyTarget& target);
