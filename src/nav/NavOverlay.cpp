// The overlay element and what it draws each frame.
#include "nav/NavOverlay.h"

#include "base/AppContext.h"
#include "motion/WorldLayout.h"
#include "nav/BodyCatalog.h"
#include "nav/BodyLabels.h"
#include "nav/BodyPoints.h"
#include "nav/CameraRig.h"
#include "nav/NavMarks.h"
#include "nav/NavPanel.h"
#include "nav/NavState.h"
#include "nav/TinyBodies.h"

#include <algorithm>

using namespace irr;

NavOverlay::NavOverlay(gui::IGUIEnvironment* environment, gui::IGUIElement* parent, s32 id)
    : gui::IGUIElement(gui::EGUIET_ELEMENT, environment, parent, id, core::rect<s32>(0, 0, 1, 1)),
      lastDrawMs(navRealTimeMs()) {
    setTabStop(false);
}

bool NavOverlay::isPointInside(const core::position2d<s32>&) const {
    return false;
}

void NavOverlay::draw() {
    // The scene is drawn by now: labels, markers and picking see every body again.
    drawTinyBodiesAgain();
    if (!IsVisible)
        return;
    const u32 now = navRealTimeMs();
    const double seconds = std::clamp(static_cast<u32>(now - lastDrawMs) / 1000.0, 0.0, 0.25);
    lastDrawMs = now;
    const ScreenView view = currentView();
    if (!cameraRig.galaxyView) {
        const std::vector<BodyDisc> discs = bodyDiscs(view, riddenBody());
        // Away from the overview most bodies are far under a pixel: they show as points.
        if (worldLayout().trueShare > 0.0)
            drawBodyPoints(view, discs);
        drawBodyLabels(layoutBodyLabels(view, seconds));
        drawSelectionMarker(view, discs);
        drawHoverOutline(discs);
    }
    drawHint(Environment->getSkin()->getFont(gui::EGDF_DEFAULT));
}

void addNavOverlay() {
    gui::IGUIEnvironment* guienv = appContext.guienv;
    NavOverlay* overlay = new NavOverlay(guienv, guienv->getRootGUIElement(), idNavOverlay);
    overlay->drop(); // the root holds it
    buildBodyLabels(guienv->getFont("media_fonts/SegoeUI_10px_bold.xml"));
}
