// Find: a one-line field at the top of the window with the matching names under it. Typing
// narrows the list at once, Up and Down choose, Enter (or a click on a name) selects the body
// and flies there, Escape closes the field.
#pragma once

#include "nav/NameLookup.h"

#include <irrlicht.h>

#include <vector>

// Longest text the field takes.
constexpr irr::u32 findFieldMaxChars = 24;

bool findBoxOpen();

// Opens the field with the keyboard focus in it, or gives it the focus when it is open.
void openFindBox();
void closeFindBox();
// The Find button: opens or closes.
void toggleFindBox();

// A key pressed while the field is open: true when Find used it (Enter, Escape, Up, Down);
// other keys belong to the field, which gets the focus for them.
bool handleFindKey(const irr::SEvent::SKeyInput& key);

// A GUI event of an element of the field's panel (text changed, name clicked).
void handleFindEvent(const irr::SEvent& event);

// Flies to a name clicked in the list since the last frame.
void runClickedFindChoice();

// What is listed now (bodies, stars, deep-sky objects; best match first) and the chosen one (-1:
// none).
const std::vector<NamedThing>& findResults();
// Their names, in the same order.
const std::vector<FindNames>& findResultNames();
int findChoice();
