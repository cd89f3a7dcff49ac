// The place window: an explanation of the forms, the text field, the message line, OK and Cancel.
#include "viewer/PlaceDialog.h"

#include "base/AppContext.h"
#include "base/Log.h"
#include "map/ObjectLookup.h"
#include "nav/GroundView.h"
#include "place/CurrentPlace.h"
#include "viewer/ElementIds.h"
#include "viewer/EntryDialogParts.h"
#include "viewer/GroundCommand.h"
#include "viewer/ViewerState.h"

#include <string>

using namespace irr;

namespace {

const wchar_t* const explanation =
    L"Type a city of the time-zone database (Paris, New York, America/Chicago), which brings "
    L"its time zone; or latitude,longitude[,height in metres] on the Earth, north and east "
    L"positive (32.7767,-96.797,139 or 48.85N,2.35E); or body:latitude,longitude on another "
    L"body (Mars:4.5,137.4). Leave it empty for no place.";

// Stands the observer at the typed place and closes the window, or says what is wrong and keeps
// the place there was.
void applyPlace(gui::IGUIElement* window) {
    gui::IGUIElement* edit = window->getElementFromId(idPlaceEdit, false);
    gui::IGUIElement* message = window->getElementFromId(idPlaceError, false);
    if (!edit || !message)
        return;
    const std::string typed = narrowText(edit->getText());
    if (typed.find_first_not_of(" \t") == std::string::npos) {
        clearPlace();
        leaveGround();
        closeDialog(window);
        return;
    }
    const PlaceReading reading = readPlace(typed, systemCities());
    std::string why = reading.error;
    if (reading.ok && !choosePlace(reading.place))
        why = "its time zone \"" + reading.place.zone + "\" is not in the zone database";
    if (!why.empty()) {
        const std::string text = "\"" + typed + "\" " + why;
        message->setText(widenText(text.c_str()).c_str());
        logMessage("ERROR: Place not set: %s", text.c_str());
        return;
    }
    followPlaceOnGround();
    closeDialog(window);
}

} // namespace

void openPlaceDialog() {
    gui::IGUIEnvironment* guienv = appContext.guienv;
    const s32 x = appContext.width / 2 - 230;
    const s32 y = appContext.height / 2 - 120;
    gui::IGUIWindow* window = guienv->addWindow(core::rect<s32>(x, y, x + 460, y + 240), true,
                                                L"Place", nullptr, idPlaceWindow);
    window->getCloseButton()->remove();
    guienv->addStaticText(explanation, core::rect<s32>(15, 28, 445, 110), false, true, window, -1,
                          false);
    const core::stringw shown = widenText(rememberedPlace().c_str());
    gui::IGUIEditBox* edit = guienv->addEditBox(shown.c_str(), core::rect<s32>(15, 116, 445, 138),
                                                true, window, idPlaceEdit);
    edit->setMax(200);
    // The skin's text colour is white, as is the field's background.
    edit->setOverrideColor(video::SColor(255, 0, 0, 0));
    gui::IGUIStaticText* message = guienv->addStaticText(L"", core::rect<s32>(15, 144, 445, 196),
                                                         false, true, window, idPlaceError, false);
    message->setOverrideColor(video::SColor(255, 255, 140, 110));
    guienv->addButton(core::rect<s32>(265, 205, 345, 230), window, idDialogConfirm, L"OK");
    guienv->addButton(core::rect<s32>(365, 205, 445, 230), window, idDialogCancel, L"Cancel");
    guienv->setFocus(edit);
    selectAllText(edit);
    viewerState.dialogOpen = true;
}

void handlePlaceEvent(const SEvent& event) {
    const gui::EGUI_EVENT_TYPE type = event.GUIEvent.EventType;
    const s32 id = event.GUIEvent.Caller->getID();
    if (type == gui::EGET_EDITBOX_ENTER ||
        (type == gui::EGET_BUTTON_CLICKED && id == idDialogConfirm))
        applyPlace(dialogWindow(event));
    else if (type == gui::EGET_BUTTON_CLICKED && id == idDialogCancel)
        closeDialog(dialogWindow(event));
}
