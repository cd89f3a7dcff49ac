// Start-up and per-frame work of the navigation.
#include "nav/Navigation.h"

#include "base/AppContext.h"
#include "nav/BodyCatalog.h"
#include "nav/BodyLabels.h"
#include "nav/CameraRig.h"
#include "nav/FindBox.h"
#include "nav/NavCamera.h"
#include "nav/NavOverlay.h"
#include "nav/NavPanel.h"
#include "nav/NavState.h"
#include "nav/ScreenView.h"
#include "nav/SkyObjects.h"
#include "nav/TinyBodies.h"
#include "nav/ViewUp.h"
#include "nav/WorldFrame.h"

#include <cmath>

using namespace irr;

namespace {

void updateHover(bool dialogOpen) {
    if (cameraRig.mouseLook || dialogOpen || nav.dragging || !appContext.cursorControl)
        return;
    const core::position2d<s32> cursor = appContext.cursorControl->getPosition();
    const core::dimension2d<u32> screen = appContext.driver->getScreenSize();
    if (cursor.X < 0 || cursor.Y < 0 || cursor.X >= static_cast<s32>(screen.Width) ||
        cursor.Y >= static_cast<s32>(screen.Height) || interfaceAt(cursor))
        return;
    const std::vector<BodyDisc> discs =
        bodyDiscs(currentView(), cameraRig.galaxyView ? -1 : riddenBody());
    nav.hovered = pickBody(discs, static_cast<f32>(cursor.X), static_cast<f32>(cursor.Y));
}

} // namespace

void buildNavigation() {
    buildBodyCatalog();
    loadSkyObjects();
    addNavOverlay();
    if (cameraRig.viewerCamera)
        placeAtStartupView(cameraRig.viewerCamera);
    nav.lastFrameMs = navRealTimeMs();
}

void updateNavigation(bool dialogOpen) {
    nav.hovered = -1;
    runClickedFindChoice();
    updateHover(dialogOpen);
    if (!cameraRig.galaxyView)
        leaveTinyBodiesOutOfDrawing(currentView());
}

GameObject* hoveredBodyObject() {
    return nav.hovered >= 0 && nav.hovered < static_cast<int>(bodies().size())
               ? bodies()[nav.hovered].object
               : nullptr;
}

bool navigationBusy() {
    const bool zooming = nav.mode == CameraMode::following &&
                         std::fabs(std::log(nav.zoomDistance / nav.followDistance)) > 1e-4;
    return nav.mode == CameraMode::flying || nav.dragging || zooming || cameraRig.heldMoves != 0 ||
           labelsFading();
}

void resetNavigation() {
    forgetCameraPose();
    drawTinyBodiesAgain();
    resetWorldFrame();
    resetNavState();
    resetCameraRig();
    resetViewUp();
    clearBodyCatalog();
    clearSkyObjects();
}
