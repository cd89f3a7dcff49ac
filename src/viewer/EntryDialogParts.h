// The pieces the one-line entry dialogs (the date's, the place's) share: the window an event's
// control stands in, the typed text as plain ASCII, closing the window, and the shown text
// selected so that typing replaces it.
#pragma once

#include <irrlicht.h>

#include <string>

irr::gui::IGUIElement* dialogWindow(const irr::SEvent& event);

// Characters outside ASCII become '?', which no reader takes: they are named in its error.
std::string narrowText(const wchar_t* text);

void closeDialog(irr::gui::IGUIElement* window);

// The engine's edit box has no call to select all; it selects so for a user's Home and Shift+End,
// which leaves the caret at the end.
void selectAllText(irr::gui::IGUIEditBox* edit);
