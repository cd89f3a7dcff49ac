// Interface anchoring and window size following.
#include "viewer/WindowLayout.h"
#include "nav/CameraRig.h"

#include "base/AppContext.h"
#include "viewer/ElementIds.h"
#include "viewer/ViewerState.h"

using namespace irr;

namespace {

// How close to the top or bottom edge an element starts when it was laid out against that edge.
constexpr s32 edgeBand = 80;

// Across: an element centred in the window stays centred, the others keep their distance to the
// nearer edge (the button bar is wider than a third of the smallest window).
gui::EGUI_ALIGNMENT sideAcross(s32 low, s32 high, s32 size) {
    const s32 offCentre = (low + high) / 2 - size / 2;
    if (offCentre >= -2 && offCentre <= 2)
        return gui::EGUIA_CENTER;
    return offCentre < 0 ? gui::EGUIA_UPPERLEFT : gui::EGUIA_LOWERRIGHT;
}

// Down: the button bar and the banner start at the top, the read-outs near the bottom; the side
// columns, however tall, are laid out around the middle height.
gui::EGUI_ALIGNMENT sideDown(s32 top, s32 size) {
    if (top < edgeBand)
        return gui::EGUIA_UPPERLEFT;
    if (top > size - edgeBand)
        return gui::EGUIA_LOWERRIGHT;
    return gui::EGUIA_CENTER;
}

// The buttons end 534 pixels from the left edge; the banner is 256 wide, 10 from the right edge.
constexpr s32 buttonsRight = 534;
// The right column's last button ends 173 below the middle height; the date panel, 48 high,
// starts 56 above the bottom. Side by side they need this height, else the panel moves left.
constexpr s32 columnBelowMiddle = 177;
constexpr s32 panelAboveBottom = 56;
constexpr s32 columnWidth = 36;

void fitAspect(scene::ICameraSceneNode* camera, f32 aspect) {
    if (camera && !core::equals(camera->getAspectRatio(), aspect))
        camera->setAspectRatio(aspect);
}

} // namespace

void anchorInterface() {
    gui::IGUIElement* root = appContext.guienv->getRootGUIElement();
    const s32 w = appContext.width, h = appContext.height;
    for (gui::IGUIElement* element : root->getChildren()) {
        const core::rect<s32> r = element->getRelativePosition();
        if (r.getWidth() >= w && r.getHeight() >= h) {
            element->setAlignment(gui::EGUIA_SCALE, gui::EGUIA_SCALE, gui::EGUIA_SCALE,
                                  gui::EGUIA_SCALE);
            continue;
        }
        gui::EGUI_ALIGNMENT across = sideAcross(r.UpperLeftCorner.X, r.LowerRightCorner.X, w);
        // A side column's frame and buttons move as one about the middle, however near an edge
        // a small window put some of them.
        const bool inColumn =
            r.LowerRightCorner.X <= columnWidth + 4 || r.UpperLeftCorner.X >= w - columnWidth - 4;
        gui::EGUI_ALIGNMENT down = inColumn ? gui::EGUIA_CENTER : sideDown(r.UpperLeftCorner.Y, h);
        element->setAlignment(across, across, down, down);
    }
}

bool followWindowSize() {
    const core::dimension2d<u32> size = appContext.driver->getScreenSize();
    if (size.Width == 0 || size.Height == 0)
        return false;
    // Both cameras take the window's aspect, whichever is shown.
    const f32 aspect = static_cast<f32>(size.Width) / static_cast<f32>(size.Height);
    fitAspect(cameraRig.viewerCamera, aspect);
    fitAspect(cameraRig.galaxyCamera, aspect);
    const s32 w = static_cast<s32>(size.Width), h = static_cast<s32>(size.Height);
    if (w == appContext.width && h == appContext.height)
        return false;
    appContext.width = w;
    appContext.height = h;
    return true;
}

void fitPanelsToWindow() {
    gui::IGUIElement* root = appContext.guienv->getRootGUIElement();
    const core::rect<s32> window = root->getAbsolutePosition();
    const s32 w = window.getWidth(), h = window.getHeight();
    if (gui::IGUIElement* banner = root->getElementFromId(idBannerImage, false))
        banner->setVisible(banner->getAbsolutePosition().UpperLeftCorner.X >= buttonsRight);
    gui::IGUIElement* panel = root->getElementFromId(idTimePanel, false);
    if (!panel)
        return;
    const bool besideColumn = h / 2 + columnBelowMiddle > h - panelAboveBottom;
    const s32 right = w - 10 - (besideColumn ? columnWidth - 6 : 0);
    const core::rect<s32> now = panel->getRelativePosition();
    const core::position2d<s32> wanted(right - now.getWidth(), h - panelAboveBottom);
    if (now.UpperLeftCorner != wanted)
        panel->setRelativePosition(wanted);
    // The field of view's read-out gives way where a narrow window brings the date panel over it.
    if (gui::IGUIElement* field = viewerState.fieldText)
        field->setVisible(field->getRelativePosition().LowerRightCorner.X < wanted.X);
}
