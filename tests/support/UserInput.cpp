// Mouse and key events for the tests.
#include "support/UserInput.h"

using namespace irr;

void postMouse(EMOUSE_INPUT_EVENT type, core::position2d<s32> at) {
    SEvent event{};
    event.EventType = EET_MOUSE_INPUT_EVENT;
    event.MouseInput.Event = type;
    event.MouseInput.X = at.X;
    event.MouseInput.Y = at.Y;
    event.MouseInput.ButtonStates = type == EMIE_LMOUSE_PRESSED_DOWN ? EMBSM_LEFT : 0;
    appContext.device->postEventFromUser(event);
}

SEvent keyEvent(EKEY_CODE key, bool down) {
    SEvent event{};
    event.EventType = EET_KEY_INPUT_EVENT;
    event.KeyInput.Key = key;
    event.KeyInput.PressedDown = down;
    event.KeyInput.Char = 0;
    return event;
}

void postKey(EKEY_CODE key, bool down) {
    appContext.device->postEventFromUser(keyEvent(key, down));
}
