// The sky of catalogue stars: a node that draws every star of a packed catalogue as a sharp point
// on a sphere round the camera (half the camera's far distance away, so that the stars keep their
// directions wherever the camera flies and stand behind everything else), a soft glow round the
// brightest, and on demand the constellation figures and names.
#pragma once

#include "objects/StarCatalogue.h"

#include <irrlicht.h>

// The node's type, so that the galaxy view can hide it with the sky box.
constexpr irr::scene::ESCENE_NODE_TYPE starSkyNodeType =
    static_cast<irr::scene::ESCENE_NODE_TYPE>(MAKE_IRR_ID('s', 't', 'a', 'r'));

// Adds the node under the scene root, drawn in the sky box's pass after the sky boxes added
// before it; the scene holds it.
irr::scene::ISceneNode* addStarSky(irr::scene::ISceneManager* manager,
                                   const StarCatalogue& catalogue);

// The constellation figures and names of every star sky, shown or hidden (hidden at start).
void showConstellations(bool shown);
bool constellationsShown();
