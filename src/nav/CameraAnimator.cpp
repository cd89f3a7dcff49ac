// The navigation's camera animator.
#include "nav/CameraAnimator.h"

#include "nav/CameraRig.h"
#include "nav/NavCamera.h"

using namespace irr;

void CameraAnimator::animateNode(scene::ISceneNode* node, u32) {
    // Only the viewer camera is navigated.
    if (node && node == cameraRig.viewerCamera)
        placeViewerCamera(cameraRig.viewerCamera);
}

scene::ISceneNodeAnimator* CameraAnimator::createClone(scene::ISceneNode*, scene::ISceneManager*) {
    return new CameraAnimator();
}

void attachCameraAnimator(scene::ICameraSceneNode* camera) {
    CameraAnimator* animator = new CameraAnimator();
    camera->addAnimator(animator);
    animator->drop();
}
