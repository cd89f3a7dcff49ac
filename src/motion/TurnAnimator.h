// The "rotationanimator" of the maps, driven by the simulated clock: the node's rotation is the one
// it had when first animated plus speed x 0.1 degrees per simulated second since the maps'
// moment, the pace at which the engine's rotation animator adds up per-frame steps.
#pragma once

#include <irrlicht.h>

class TurnAnimator : public irr::scene::ISceneNodeAnimator {
  public:
    explicit TurnAnimator(const irr::core::vector3df& speed) : speed(speed) {}

    // Rotation at a number of simulated seconds after the maps' moment, from a start rotation.
    irr::core::vector3df rotationAt(const irr::core::vector3df& start, double seconds) const;

    void animateNode(irr::scene::ISceneNode* node, irr::u32 timeMs) override;
    irr::scene::ISceneNodeAnimator* createClone(irr::scene::ISceneNode* node,
                                                irr::scene::ISceneManager* newManager) override;
    // The engine's type and attribute name, so that tools and tests read it as a rotation.
    irr::scene::ESCENE_NODE_ANIMATOR_TYPE getType() const override {
        return irr::scene::ESNAT_ROTATION;
    }
    void serializeAttributes(irr::io::IAttributes* out,
                             irr::io::SAttributeReadWriteOptions* = 0) const override {
        out->addVector3d("Rotation", speed);
    }

  private:
    irr::core::vector3df speed;
    irr::core::vector3df start;
    bool started = false;
};
