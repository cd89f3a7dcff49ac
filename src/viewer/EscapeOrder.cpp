// Finding and closing the topmost closable window. Modal windows sit inside a modal screen, a
// child of the GUI root; the root's last children lie on top.
#include "viewer/EscapeOrder.h"

#include "base/AppContext.h"
#include "nav/FindBox.h"
#include "nav/NavPanel.h"
#include "viewer/Dialogs.h"
#include "viewer/ElementIds.h"
#include "viewer/InfoWindows.h"
#include "viewer/ViewerState.h"

using namespace irr;

namespace {

Closable classify(gui::IGUIElement* element) {
    if (element->getType() == gui::EGUIET_MESSAGE_BOX)
        return Closable::messageBox;
    if (dialogOfWindow(element))
        return Closable::dialog;
    if (element->getID() == idSysInfoWindow)
        return Closable::infoWindow;
    return element->getID() == idFindPanel ? Closable::findBox : Closable::none;
}

// Closes a dialog the way its Cancel button does, through the dialog's own handler.
void cancelDialog(gui::IGUIElement* window) {
    gui::IGUIElement* cancel = window->getElementFromId(idDialogCancel, false);
    if (!cancel)
        return;
    SEvent event{};
    event.EventType = EET_GUI_EVENT;
    event.GUIEvent.Caller = cancel;
    event.GUIEvent.Element = nullptr;
    event.GUIEvent.EventType = gui::EGET_BUTTON_CLICKED;
    dialogOfWindow(window)->handleEvent(event);
}

} // namespace

Closable topmostClosable(gui::IGUIElement** element) {
    const core::list<gui::IGUIElement*>& children =
        appContext.guienv->getRootGUIElement()->getChildren();
    for (auto it = children.getLast(); it != children.end(); --it) {
        gui::IGUIElement* child = *it;
        if (!child->isVisible())
            continue;
        gui::IGUIElement* window = child;
        if (child->getType() == gui::EGUIET_MODAL_SCREEN && !child->getChildren().empty())
            window = *child->getChildren().getLast();
        const Closable kind = classify(window);
        if (kind != Closable::none) {
            if (element)
                *element = window;
            return kind;
        }
    }
    if (element)
        *element = nullptr;
    return Closable::none;
}

bool closeTopmost() {
    gui::IGUIElement* window = nullptr;
    switch (topmostClosable(&window)) {
    case Closable::messageBox:
        // The modal screen goes with its last child.
        window->remove();
        viewerState.dialogOpen = modalWindowOpen();
        return true;
    case Closable::dialog:
        cancelDialog(window);
        return true;
    case Closable::infoWindow:
        closeSystemInformation();
        return true;
    case Closable::findBox:
        closeFindBox();
        return true;
    case Closable::none:
        break;
    }
    return false;
}

bool modalWindowOpen() {
    for (gui::IGUIElement* child : appContext.guienv->getRootGUIElement()->getChildren())
        if (child->getType() == gui::EGUIET_MODAL_SCREEN && !child->getChildren().empty())
            return true;
    return false;
}
