// The "flycircleanimator" of the maps, driven by the simulated clock: the node circles its centre
// at an angle of speed (radians per simulated second) times the time since the maps' moment,
// 2007-06-07 00:00 UT, the moment every map's start angles are given for. Same circle and sense
// as the engine's fly-circle animator, which counts from the moment it was made.
#pragma once

#include <irrlicht.h>

// The maps' moment as a Julian date (UT).
constexpr double mapEpochJd = 2454258.5;

class CircleAnimator : public irr::scene::ISceneNodeAnimator {
  public:
    CircleAnimator(const irr::core::vector3df& center, irr::f32 radius, irr::f32 speed,
                   const irr::core::vector3df& direction);

    // Position at a number of simulated seconds after the maps' moment.
    irr::core::vector3df positionAt(double seconds) const;

    void animateNode(irr::scene::ISceneNode* node, irr::u32 timeMs) override;
    irr::scene::ISceneNodeAnimator* createClone(irr::scene::ISceneNode* node,
                                                irr::scene::ISceneManager* newManager) override;
    // The engine's type and attribute names, so that tools and tests read it as a fly-circle.
    irr::scene::ESCENE_NODE_ANIMATOR_TYPE getType() const override {
        return irr::scene::ESNAT_FLY_CIRCLE;
    }
    void serializeAttributes(irr::io::IAttributes* out,
                             irr::io::SAttributeReadWriteOptions* options = 0) const override;

  private:
    irr::core::vector3df center, direction, u, v;
    irr::f32 radius, speed;
};

// Simulated seconds from the maps' moment to the clock's moment.
double secondsSinceMapEpoch();
