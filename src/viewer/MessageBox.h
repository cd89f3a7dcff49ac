// The viewer's modal message box with one "Close" button, as wide as its text plus 92 pixels.
#pragma once

#include <irrlicht.h>

// Opens the box and marks a dialog as open until its "Close" button is pressed.
irr::gui::IGUIWindow* showMessageBox(const wchar_t* caption, const wchar_t* text);
