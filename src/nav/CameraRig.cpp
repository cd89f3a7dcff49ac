// The rig's cameras, mouse look, galaxy view, camera speed and the movement keys.
#include "nav/CameraRig.h"

#include "base/AppContext.h"
#include "map/ObjectLookup.h"
#include "nav/BodyCatalog.h"
#include "nav/CameraAnimator.h"
#include "nav/GalaxyBackdrop.h"
#include "nav/NavCamera.h"
#include "nav/NavMath.h"
#include "nav/NavState.h"

#include <algorithm>
#include <cmath>

using namespace irr;

CameraRig cameraRig;

namespace {

// An orbit key turns the view as far as a drag of this many pixels.
constexpr s32 keyOrbitPixels = 20;

unsigned bitOf(Move move) {
    return 1u << static_cast<unsigned>(move);
}

// The FPS camera turns with the mouse only: the movement keys are the command table's, and the
// rig flies the camera itself at the speed the place calls for.
scene::ICameraSceneNode* createViewerCamera() {
    scene::ICameraSceneNode* camera =
        appContext.smgr->addCameraSceneNodeFPS(nullptr, 50.0f, 0.0f, -1, nullptr, 0, false, 0.0f);
    // Made without a key map, the FPS camera takes the arrow keys; an empty one binds nothing.
    for (scene::ISceneNodeAnimator* animator : camera->getAnimators())
        if (animator->getType() == scene::ESNAT_CAMERA_FPS)
            static_cast<scene::ISceneNodeAnimatorCameraFPS*>(animator)->setKeyMap(nullptr, 0);
    camera->setPosition(core::vector3df(-400, 0, 0));
    camera->setFarValue(10000.0f);
    attachCameraAnimator(camera);
    return camera;
}

// While following: W and S zoom, A, D, Page Up and Page Down turn round the body.
void moveFollowing(Move move) {
    switch (move) {
    case Move::forward:
        wheelView(1);
        break;
    case Move::backward:
        wheelView(-1);
        break;
    case Move::left:
        dragView(-keyOrbitPixels, 0);
        break;
    case Move::right:
        dragView(keyOrbitPixels, 0);
        break;
    case Move::up:
        dragView(0, -keyOrbitPixels);
        break;
    case Move::down:
        dragView(0, keyOrbitPixels);
        break;
    }
}

} // namespace

void createRigCameras() {
    cameraRig.viewerCamera = createViewerCamera();
    cameraRig.galaxyCamera = appContext.smgr->addCameraSceneNode(
        nullptr, core::vector3df(100000, 100080, 99880), core::vector3df(99998, 100005, 99970), -1);
    appContext.smgr->setActiveCamera(cameraRig.viewerCamera);
    cameraRig.viewerCamera->setInputReceiverEnabled(cameraRig.mouseLook);
}

void resetCameraRig() {
    cameraRig = CameraRig();
    forgetInsideBackdrop();
}

void toggleMouseLook() {
    // Look At turns the camera to its body every frame: the mouse could not turn it.
    if (!cameraRig.mouseLook && cameraRig.lookAtIndex >= 1) {
        showHint(L"Look At holds the view on its body: choose none in the Camera dialog to look "
                 L"round");
        return;
    }
    cameraRig.mouseLook = !cameraRig.mouseLook;
    cameraRig.heldMoves = 0;
    appContext.cursorControl->setVisible(!cameraRig.mouseLook);
    if (cameraRig.mouseLook)
        appContext.cursorControl->setPosition(0.5f, 0.5f);
    if (cameraRig.viewerCamera)
        cameraRig.viewerCamera->setInputReceiverEnabled(cameraRig.mouseLook);
}

void leaveMouseLook() {
    if (cameraRig.mouseLook)
        toggleMouseLook();
}

void toggleGalaxyView() {
    cameraRig.galaxyView = !cameraRig.galaxyView;
    cameraRig.heldMoves = 0;
    appContext.smgr->setActiveCamera(cameraRig.galaxyView ? cameraRig.galaxyCamera
                                                          : cameraRig.viewerCamera);
    // The sky box is drawn round whichever camera is active: from outside the galaxy it would
    // still show the Milky Way as seen from within.
    showInsideBackdrop(!cameraRig.galaxyView);
}

void setCameraSpeed(int step) {
    if (step >= 0 && step < cameraSpeedCount)
        cameraRig.speedStep = step;
}

double cameraSpeedMultiplier() {
    return cameraSpeedSteps[cameraRig.speedStep].multiplier;
}

bool riding() {
    return cameraRig.lookFromIndex >= 1 || cameraRig.lookAtIndex >= 1;
}

void setRideChoices(s32 lookFrom, s32 lookAt) {
    cameraRig.lookFromIndex = lookFrom;
    cameraRig.lookAtIndex = lookAt;
    // What one looks at is what one wants to read about: the facts follow the choice.
    const int body = lookAt >= 1 ? bodyOfObject(listedObject(lookAt)) : -1;
    if (body >= 0)
        nav.selected = body;
}

void pressMove(Move move) {
    if (cameraRig.lookFromIndex >= 1) {
        if (move == Move::forward || move == Move::backward)
            wheelView(move == Move::forward ? 1 : -1);
        return;
    }
    if (cameraRig.mouseLook) {
        cameraRig.heldMoves |= bitOf(move);
        return;
    }
    if (nav.mode == CameraMode::following && cameraRig.lookAtIndex < 1)
        moveFollowing(move);
}

bool moveHeld(Move move) {
    return (cameraRig.heldMoves & bitOf(move)) != 0;
}

void releaseMove(Move move) {
    cameraRig.heldMoves &= ~bitOf(move);
}

void zoomFieldOfView(int steps) {
    scene::ICameraSceneNode* camera = cameraRig.viewerCamera;
    if (!camera)
        return;
    setFieldOfViewDegrees(camera->getFOV() * degreesPerRadian * std::pow(1.25, -steps));
}

void setFieldOfViewDegrees(double degrees) {
    if (!cameraRig.viewerCamera || !std::isfinite(degrees))
        return;
    const double kept = std::clamp(degrees, narrowestFieldDegrees, widestFieldDegrees);
    cameraRig.viewerCamera->setFOV(static_cast<f32>(kept / degreesPerRadian));
}

void widenToStartupField() {
    // The engine's cameras start at 72 degrees, the field every distance the flights choose
    // was made for.
    const f32 startupField = core::PI / 2.5f;
    scene::ICameraSceneNode* camera = cameraRig.viewerCamera;
    if (camera && camera->getFOV() < startupField)
        camera->setFOV(startupField);
}

double fieldOfViewDegrees() {
    return cameraRig.viewerCamera ? cameraRig.viewerCamera->getFOV() * degreesPerRadian : 0.0;
}
