// How a body's label looks by the kind of body: planets and moons get the planet label; a body
// placed on the scene's solar distance mapping (a dwarf planet beyond Pluto, an asteroid or a
// comet) a smaller, fainter one, so the planets stay the first names a user reads.
#pragma once

#include <irrlicht.h>

class GameObject;

enum class BodyClass { other, planet, moon, minor };

// The class of the body an object shows, from the orbit of the carrier it hangs on: a carrier on
// the solar mapping is a minor body's, one hanging on the scene root a planet's, any other a
// moon's; an object on no orbit is "other".
BodyClass bodyClassOf(const GameObject& object);

// The label font of an object: the planet font, or for a minor body the small font (the planet
// font where it is missing). The labels' drawing gives minor bodies a fainter colour.
irr::gui::IGUIFont* labelFontOf(const GameObject& object, irr::gui::IGUIFont* planetFont);
