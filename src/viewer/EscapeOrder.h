// Escape closes the topmost dialog or box: a message box, a dialog of the dialog table (as its
// Cancel does), the System Information window (as its button does) or the Find field, whichever
// was opened last.
#pragma once

#include <irrlicht.h>

enum class Closable { none, messageBox, dialog, infoWindow, findBox };

// What Escape would close now, and its element (null for none).
Closable topmostClosable(irr::gui::IGUIElement** element = nullptr);

// Closes the topmost one; false when none is open.
bool closeTopmost();

// True while a modal window (a dialog or a message box) is open.
bool modalWindowOpen();
