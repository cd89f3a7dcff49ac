// Turns a body's node so that its texture's north pole and prime meridian face where the body's
// rotation model puts them at the simulated clock's moment.
#pragma once

#include "clock/Rotation.h"

#include <irrlicht.h>

class SpinAnimator : public irr::scene::ISceneNodeAnimator {
  public:
    explicit SpinAnimator(const RotationModel& model) : model(model) {}

    void animateNode(irr::scene::ISceneNode* node, irr::u32 timeMs) override;
    irr::scene::ISceneNodeAnimator* createClone(irr::scene::ISceneNode* node,
                                                irr::scene::ISceneManager* newManager) override;

    const RotationModel model;
};

// The body meshes carry longitude 0 of their texture on local +X, north on local -Y and east
// longitude 90 on local -Z. The absolute rotation that puts them on the given axes, scene frame.
irr::core::matrix4 surfaceRotation(const BodyAxes& axes);
