// The viewer's modal message box with one "Close" button, as wide as its text plus 92 pixels.
#pragma once

#include <irrlicht.h>

// Opens the box and marks a dialog as open until its "Close" button is pressed. A text taller
// than the window scrolls inside a box that fits it (the wheel, the arrow and page keys, the bar).
irr::gui::IGUIWindow* showMessageBox(const wchar_t* caption, const wchar_t* text);

// The scroll bar of a box moved: its text follows. False for any other event.
bool scrollMessageBox(const irr::SEvent& event);
