// Input as a user gives it, posted to the engine the way its window system would.
#pragma once

#include "base/AppContext.h"

#include <irrlicht.h>

void postMouse(irr::EMOUSE_INPUT_EVENT type, irr::core::position2d<irr::s32> at);
irr::SEvent keyEvent(irr::EKEY_CODE key, bool down);
void postKey(irr::EKEY_CODE key, bool down);
// Key down and up with the character a keyboard gives for it (letters, digits, '/', others as
// KEY_OEM_2 with their character), optionally with Control held.
void postTyped(wchar_t character, bool control = false);
void typeText(const wchar_t* text);
// One wheel event at a point: positive notches turn away from the user.
void postWheel(irr::core::position2d<irr::s32> at, irr::f32 notches);

// A left click in the middle of `target`: the cursor moves there, `drawFrame` draws a frame (so
// the hover highlight follows the cursor, as with a real mouse), then the button goes down and up.
template <typename DrawFrame>
void clickCenterOf(irr::gui::IGUIElement* target, DrawFrame drawFrame) {
    irr::core::position2d<irr::s32> at = target->getAbsolutePosition().getCenter();
    appContext.cursorControl->setPosition(at);
    postMouse(irr::EMIE_MOUSE_MOVED, at);
    drawFrame();
    postMouse(irr::EMIE_LMOUSE_PRESSED_DOWN, at);
    postMouse(irr::EMIE_LMOUSE_LEFT_UP, at);
}
