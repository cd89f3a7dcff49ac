// The bodies one can point at, find and fly to: the object of every description item but "Help",
// with its title, its place in the camera lists and the body it orbits.
#pragma once

#include "nav/NavMath.h"

#include <irrlicht.h>

#include <string>
#include <vector>

class GameObject;

struct Body {
    GameObject* object = nullptr;
    irr::core::stringc title;
    // What else Find knows it by ("67P", "C/1995 O1"), from its description item.
    std::vector<irr::core::stringc> designations;
    // Position in the Camera dialog's lists (from 1); 0 for an item that is not listed there
    // ("Milky Way"), which can be pointed at but not found or flown to.
    irr::s32 listedPosition = 0;
    // The body it orbits (an index into the catalogue), or -1.
    int parent = -1;
};

// The catalogue, in description order; empty until built.
const std::vector<Body>& bodies();

// Builds the catalogue from the description table and the loaded map: items whose first key
// names an object with a scene node.
void buildBodyCatalog();
void clearBodyCatalog();

// The body's centre (absolute position) and radius in scene units, as drawn now: a billboard's
// half size, a mesh's farthest vertex from the centre (a shape model is no sphere), else the
// largest half extent of its bounding box; times the node's largest scale.
Vec3d bodyCentre(const Body& body);
double bodyRadius(const Body& body);

// The width in texels of the body's map (its first texture), or 0 without one.
double bodyTextureTexels(const Body& body);

// True when the body is shown (it and all its parents are visible).
bool bodyShown(const Body& body);

// The catalogue index of the body whose object this is, or -1.
int bodyOfObject(const GameObject* object);

// The body the camera rides with (the Camera dialog's Look From), or -1.
int riddenBody();

// The listed body whose title or one of whose designations is `name` (letter case aside), or -1.
int bodyNamed(const std::string& name);

// The Sun's body, or -1 when the map has none.
int sunBody();

// The magnitude the almanacs publish for the body seen from the Earth at a moment (TT): the Sun's,
// the Moon's and the planets'; NaN for the others, for which a sphere of an assumed albedo would
// be a magnitude off for the darkest and brightest.
double publishedMagnitude(const Body& body, double jdTt);
