// A body that a heavy moon swings round their common centre of mass (Pluto and Charon): its
// carrier follows the pair's barycentre, and the body stands off it, opposite the moon, by the
// moon's share of their mass times the moon's offset from the body's centre.
#pragma once

#include "motion/OrbitAnimator.h"

#include <irrlicht.h>

class CounterweightAnimator : public irr::scene::ISceneNodeAnimator {
  public:
    // moonFromBody: the moon's orbit as its elements give it, from the body's centre.
    CounterweightAnimator(const OrbitSource& moonFromBody, double massShare);

    // The body's offset from its carrier: true (km, ecliptic J2000), in the overview's scene
    // axes, and in the layout drawn now (motion/WorldLayout.h).
    Vec3d trueOffsetKm(double jdTt) const;
    Vec3d sceneOffset(double jdTt) const;
    Vec3d layoutOffset(double jdTt) const;

    void animateNode(irr::scene::ISceneNode* node, irr::u32 timeMs) override;
    irr::scene::ISceneNodeAnimator* createClone(irr::scene::ISceneNode* node,
                                                irr::scene::ISceneManager* newManager) override;

    // The moon's orbit turned into the body's: scaled by minus the moon's mass share.
    const OrbitSource standOff;
};

// The counterweight animator of a node, or nullptr when it has none.
const CounterweightAnimator* counterweightOf(const irr::scene::ISceneNode* node);
