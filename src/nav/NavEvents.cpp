// Mouse and Find events of the navigation. A press is judged where it happened, against
// the scene as drawn: over an interface element it belongs to the interface, never to a body.
#include "nav/NavEvents.h"

#include "nav/BodyCatalog.h"
#include "nav/CameraRig.h"
#include "nav/FindBox.h"
#include "nav/NavCamera.h"
#include "nav/NavPanel.h"
#include "nav/NavState.h"
#include "nav/ScreenView.h"
#include "nav/SkyObjects.h"
#include "nav/StarPick.h"
#include "objects/StarCatalogue.h"

#include <cstdlib>

using namespace irr;

namespace {

// A press that moves farther than this before its release is a drag, not a click.
constexpr s32 dragThresholdPixels = 4;

int bodyAt(const core::position2d<s32>& point) {
    const std::vector<BodyDisc> discs =
        bodyDiscs(currentView(), cameraRig.galaxyView ? -1 : riddenBody());
    return pickBody(discs, static_cast<f32>(point.X), static_cast<f32>(point.Y));
}

// The star under a point of the sky, where the stars are drawn (not in the galaxy view).
int starAt(const core::position2d<s32>& point) {
    const SkyCatalogues sky = skyCatalogues();
    if (cameraRig.galaxyView || !sky.stars)
        return -1;
    return pickStar(currentView(), sky.stars->stars, static_cast<f32>(point.X),
                    static_cast<f32>(point.Y));
}

// Only bodies one can fly to are selected; every body still shows its description.
GameObject* clickBody(int index) {
    const Body& body = bodies()[index];
    if (body.listedPosition > 0)
        nav.selected = index;
    return body.object;
}

NavAnswer onPress(const SEvent::SMouseInput& mouse) {
    nav.pressed = false;
    nav.dragging = false;
    const core::position2d<s32> at(mouse.X, mouse.Y);
    if (cameraRig.mouseLook || interfaceAt(at))
        return NavAnswer::notMine;
    nav.pressed = true;
    nav.pressAt = nav.dragAt = at;
    nav.pressBody = bodyAt(at);
    nav.pressStar = nav.pressBody < 0 ? starAt(at) : -1;
    return nav.pressBody >= 0 ? NavAnswer::consumed : NavAnswer::notMine;
}

NavAnswer onMove(const SEvent::SMouseInput& mouse) {
    if (!nav.pressed || cameraRig.galaxyView)
        return NavAnswer::notMine;
    const core::position2d<s32> at(mouse.X, mouse.Y);
    if (!nav.dragging && (std::abs(at.X - nav.pressAt.X) > dragThresholdPixels ||
                          std::abs(at.Y - nav.pressAt.Y) > dragThresholdPixels))
        nav.dragging = true;
    if (nav.dragging) {
        dragView(at.X - nav.dragAt.X, at.Y - nav.dragAt.Y);
        nav.dragAt = at;
    }
    return NavAnswer::notMine;
}

NavAnswer onRelease(GameObject*& clicked) {
    if (!nav.pressed)
        return NavAnswer::notMine;
    nav.pressed = false;
    const bool click = !nav.dragging;
    nav.dragging = false;
    if (click && nav.pressBody < 0 && nav.pressStar >= 0) {
        nav.selected = -1;
        nav.selectedStar = nav.pressStar;
        return NavAnswer::consumed;
    }
    if (!click || nav.pressBody < 0)
        return NavAnswer::notMine;
    clicked = clickBody(nav.pressBody);
    return NavAnswer::consumed;
}

NavAnswer onWheel(const SEvent::SMouseInput& mouse) {
    if (interfaceAt(core::position2d<s32>(mouse.X, mouse.Y)))
        return NavAnswer::notMine; // lists scroll
    if (cameraRig.galaxyView || mouse.Wheel == 0.0f)
        return NavAnswer::passedOn;
    const int notches = mouse.Wheel > 0.0f ? 1 : -1;
    if (mouse.Control)
        zoomFieldOfView(notches);
    else
        wheelView(notches);
    return NavAnswer::consumed;
}

NavAnswer onMouse(const SEvent::SMouseInput& mouse, GameObject*& clicked) {
    switch (mouse.Event) {
    case EMIE_LMOUSE_PRESSED_DOWN:
        cancelFlight();
        return onPress(mouse);
    case EMIE_RMOUSE_PRESSED_DOWN:
    case EMIE_MMOUSE_PRESSED_DOWN:
        cancelFlight();
        return NavAnswer::notMine;
    case EMIE_MOUSE_MOVED:
        return onMove(mouse);
    case EMIE_LMOUSE_LEFT_UP:
        return onRelease(clicked);
    case EMIE_MOUSE_WHEEL:
        cancelFlight();
        return onWheel(mouse);
    default:
        return NavAnswer::notMine;
    }
}

// An element of Find's panel, at any depth: the list sits in a frame of its own.
bool inFindPanel(const gui::IGUIElement* element) {
    for (const gui::IGUIElement* up = element ? element->getParent() : nullptr; up;
         up = up->getParent())
        if (up->getID() == idFindPanel)
            return true;
    return false;
}

} // namespace

NavAnswer handleNavigationGui(const SEvent& event) {
    if (!inFindPanel(event.GUIEvent.Caller))
        return NavAnswer::notMine;
    handleFindEvent(event);
    // A consumed focus event would veto the focus change.
    const bool focus = event.GUIEvent.EventType == gui::EGET_ELEMENT_FOCUS_LOST ||
                       event.GUIEvent.EventType == gui::EGET_ELEMENT_FOCUSED;
    return focus ? NavAnswer::passedOn : NavAnswer::consumed;
}

MouseAnswer handleNavigationMouse(const SEvent::SMouseInput& mouse) {
    MouseAnswer answer;
    answer.answer = onMouse(mouse, answer.clicked);
    return answer;
}
