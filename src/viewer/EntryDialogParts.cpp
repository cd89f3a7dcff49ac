// The entry dialogs' shared pieces.
#include "viewer/EntryDialogParts.h"

#include "viewer/ViewerState.h"

using namespace irr;

gui::IGUIElement* dialogWindow(const SEvent& event) {
    return event.GUIEvent.Caller->getParent();
}

std::string narrowText(const wchar_t* text) {
    std::string narrow;
    for (const wchar_t* c = text; *c; ++c)
        narrow += (*c > 0 && *c < 128) ? static_cast<char>(*c) : '?';
    return narrow;
}

void closeDialog(gui::IGUIElement* window) {
    window->remove();
    viewerState.dialogOpen = false;
}

void selectAllText(gui::IGUIEditBox* edit) {
    SEvent key{};
    key.EventType = EET_KEY_INPUT_EVENT;
    key.KeyInput.PressedDown = true;
    key.KeyInput.Key = KEY_HOME;
    edit->OnEvent(key);
    key.KeyInput.Key = KEY_END;
    key.KeyInput.Shift = true;
    edit->OnEvent(key);
}
