// A comet's coma and tail: two textured quads drawn additively at the nucleus, the coma facing
// the camera, the tail pointing away from the Sun (the scene's origin) and turned about its axis
// toward the camera. Their sizes follow the comet's true distance from the Sun, read back from
// its scene distance through the scene's distance mapping: they grow as the comet nears the Sun
// and vanish beyond 5 AU, where a comet has no coma to see.
#pragma once

#include <irrlicht.h>

struct CometLook {
    irr::video::ITexture* coma = nullptr;
    irr::video::ITexture* tail = nullptr;
    double comaSize = 0.0;   // scene units across the coma at 1 AU from the Sun
    double tailLength = 0.0; // scene units at 1 AU
};

struct CometExtent {
    double coma = 0.0;       // scene units across
    double tail = 0.0;       // scene units long
    double brightness = 0.0; // 0 (not drawn) to 1
};

// The coma's and tail's sizes and brightness at a true distance from the Sun (AU): full from
// 4 AU inwards, fading out to nothing at 5 AU; the coma grows as 1/r and the tail as 1/r^2, both
// capped so that a comet grazing the Sun does not fill the scene.
CometExtent cometExtentAt(const CometLook& look, double au);

// How much of the glow a camera at this distance from the head sees: all of it from one coma
// width away, nothing from a quarter of one, where the camera is well inside the coma.
double comaDimming(double cameraDistance, double comaSize);

// The coma's radius in scene units as drawn now, for framing the comet as a whole; 0 for a
// node without a glow or with the glow out of sight (beyond 5 AU).
double comaRadiusOf(irr::scene::ISceneNode* nucleus);
// True when the node, or one of its children, is a comet's nucleus (it carries a coma and tail).
bool carriesComet(irr::scene::ISceneNode* node);

// Adds the node that draws them as a child of a comet's node (it draws in world coordinates, so
// the parent's turn and scale do not matter). The node keeps references to the textures.
irr::scene::ISceneNode* addCometGlow(irr::scene::ISceneNode* nucleus,
                                     irr::scene::ISceneManager* manager, const CometLook& look);
