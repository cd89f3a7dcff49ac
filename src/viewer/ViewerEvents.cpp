// handleViewerEvent: the one event handler, dispatching in a fixed order. The first step that
// gives a result ends it; a consumed event (true) reaches neither the GUI nor the camera.
#include "viewer/ViewerEvents.h"

#include "base/AppContext.h"
#include "nav/CameraRig.h"
#include "nav/FindBox.h"
#include "nav/NavCamera.h"
#include "nav/NavEvents.h"
#include "nav/NavState.h"
#include "viewer/Commands.h"
#include "viewer/Dialogs.h"
#include "viewer/EscapeOrder.h"
#include "viewer/InfoWindows.h"
#include "viewer/MessageBox.h"
#include "viewer/TourRun.h"
#include "viewer/ViewerState.h"

using namespace irr;

namespace {

// A clicked command button would keep the keyboard focus, and the engine's buttons click
// themselves on Space and Return, keys that the handler passes on. Dropping the focus keeps
// Space a pure mouse look toggle.
void releaseButtonFocus(gui::IGUIElement* button) {
    if (appContext.guienv->getFocus() == button)
        appContext.guienv->removeFocus(button);
}

bool answered(NavAnswer answer, bool& result) {
    result = answer == NavAnswer::consumed;
    return answer != NavAnswer::notMine;
}

// The engine takes a consumed focus event as a veto against the focus change: consuming them
// would keep the focus on the first control clicked in a dialog, so they are handled but passed on.
bool dialogEventResult(const SEvent& event) {
    return event.GUIEvent.EventType != gui::EGET_ELEMENT_FOCUS_LOST &&
           event.GUIEvent.EventType != gui::EGET_ELEMENT_FOCUSED;
}

// Command buttons, the dialogs' controls and the message box's Close; false when the event is
// none of these.
bool handleGuiEvent(const SEvent& event, bool& result) {
    gui::IGUIElement* caller = event.GUIEvent.Caller;
    if (event.GUIEvent.EventType == gui::EGET_BUTTON_CLICKED && caller) {
        if (const Command* command = commandOfButton(caller->getID())) {
            releaseButtonFocus(caller);
            command->run();
            result = true;
            return true;
        }
    }
    if (const DialogKind* dialog = dialogHolding(caller)) {
        dialog->handleEvent(event);
        result = dialogEventResult(event);
        return true;
    }
    if (scrollMessageBox(event)) {
        result = true;
        return true;
    }
    if (event.GUIEvent.EventType == gui::EGET_MESSAGEBOX_CANCEL) {
        viewerState.dialogOpen = false;
        result = true;
        return true;
    }
    return answered(handleNavigationGui(event), result);
}

// Escape (key down), answered before the dialog gate so that it works with a dialog open: closes
// the topmost dialog or box, or runs its command (the exit) when none is open.
bool handleEscape(const SEvent::SKeyInput& key) {
    if (!key.PressedDown || key.Key != KEY_ESCAPE)
        return false;
    cancelFlight();
    if (closeTopmost() || handleTourKey(key))
        return true;
    if (const Command* command = commandOfKey(key))
        command->run();
    return true;
}

// A key when no dialog is open: the Find field's while it is open, else its command's. Any key
// ends a flight first; the solar-system commands wait until the user comes back from the galaxy
// view.
bool handleKeyDown(const SEvent::SKeyInput& key) {
    // A tour's pause leaves its flight going, to go on where it was.
    if (!findBoxOpen() && handleTourKey(key))
        return true;
    cancelFlight();
    endNoticeAtKey();
    if (findBoxOpen())
        return handleFindKey(key);
    if (cameraRig.galaxyView)
        return false;
    const Command* command = commandOfKey(key);
    if (!command)
        return false;
    command->run();
    return !command->passOn;
}

// A description (or another message box) in the way of a flight: G and the Go to button close it
// and fly, where every other key and click waits for it to be closed.
bool goToPastMessageBox(const SEvent& event) {
    if (topmostClosable() != Closable::messageBox)
        return false;
    const Command* goTo = commandNamed("camera.goto");
    bool asked = false;
    if (event.EventType == EET_KEY_INPUT_EVENT)
        asked = event.KeyInput.PressedDown && commandOfKey(event.KeyInput) == goTo;
    if (event.EventType == EET_MOUSE_INPUT_EVENT &&
        event.MouseInput.Event == EMIE_LMOUSE_PRESSED_DOWN) {
        gui::IGUIElement* button = appContext.guienv->getRootGUIElement()->getElementFromId(
            commandButtonId(goTo->name), true);
        const core::position2d<s32> at(event.MouseInput.X, event.MouseInput.Y);
        asked = button && button->isVisible() && button->getAbsolutePosition().isPointInside(at);
    }
    if (!asked)
        return false;
    closeTopmost();
    goTo->run();
    return true;
}

bool handleMouse(const SEvent::SMouseInput& mouse) {
    const MouseAnswer answer = handleNavigationMouse(mouse);
    if (answer.clicked)
        showDescriptionOf(answer.clicked);
    return answer.answer == NavAnswer::consumed;
}

} // namespace

bool handleViewerEvent(const SEvent& event) {
    bool result = false;
    if (event.EventType == EET_GUI_EVENT && handleGuiEvent(event, result))
        return result;
    if (event.EventType == EET_KEY_INPUT_EVENT) {
        const SEvent::SKeyInput& key = event.KeyInput;
        // A key let go always ends its movement, even once a dialog opened over it.
        if (!key.PressedDown) {
            releaseKey(key);
            return false;
        }
        if (handleEscape(key))
            return true;
    }
    if (viewerState.dialogOpen)
        return goToPastMessageBox(event);
    if (event.EventType == EET_MOUSE_INPUT_EVENT)
        return handleMouse(event.MouseInput);
    if (event.EventType == EET_KEY_INPUT_EVENT)
        return handleKeyDown(event.KeyInput);
    return false;
}
