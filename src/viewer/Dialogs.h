// The viewer's dialogs as one table: each dialog's window id and the handler of its controls'
// events, for the event handler's routing and for Escape, which closes a dialog as its Cancel
// button does. A new dialog is a file pair of its own (opening the window with its id, handling
// its events) plus its row here and its ids in ElementIds.h.
#pragma once

#include <irrlicht.h>

struct DialogKind {
    irr::s32 windowId;
    void (*handleEvent)(const irr::SEvent& event);
};

// The dialog whose window holds the control `element`, or null.
const DialogKind* dialogHolding(irr::gui::IGUIElement* element);

// The dialog of this window, or null.
const DialogKind* dialogOfWindow(irr::gui::IGUIElement* window);
