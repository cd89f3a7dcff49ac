// The date window: an explanation of the forms, the text field, the message line, OK and Cancel.
#include "viewer/DateDialog.h"

#include "base/AppContext.h"
#include "base/Log.h"
#include "clock/DateParser.h"
#include "clock/SimClock.h"
#include "map/ObjectLookup.h"
#include "nav/NavState.h"
#include "viewer/ElementIds.h"
#include "viewer/EntryDialogParts.h"
#include "viewer/ViewerState.h"

#include <string>

using namespace irr;

namespace {

const wchar_t* const explanation =
    L"Type a date and time as year-month-day hour:minute, in local time, or in universal time "
    L"with Z or an offset at the end: 1969-07-20 20:17, 2031-11-02T06:00Z, "
    L"2031-11-02 06:00+02:00. Without a time it is 00:00.\n"
    L"Years before 1 count from 0: 0 is 1 BC, -1 is 2 BC, -500 (or -0500) is 501 BC. The Julian "
    L"calendar holds before 1582-10-15. Any date from -3000-01-01 to 3000-12-31.";

// Sets the clock to the typed date and closes the window, or says what is wrong.
void applyDate(gui::IGUIElement* window) {
    gui::IGUIElement* edit = window->getElementFromId(idDateEdit, false);
    gui::IGUIElement* message = window->getElementFromId(idDateError, false);
    if (!edit || !message)
        return;
    const ParsedDate parsed = parseDate(narrowText(edit->getText()));
    if (!parsed.ok) {
        message->setText(widenText(parsed.error.c_str()).c_str());
        logMessage("ERROR: Date not set: %s", parsed.error.c_str());
        return;
    }
    simulationClock().setJdUt(parsed.jdUt);
    clearCaption();
    closeDialog(window);
}

} // namespace

void openDateDialog() {
    gui::IGUIEnvironment* guienv = appContext.guienv;
    const s32 x = appContext.width / 2 - 230;
    const s32 y = appContext.height / 2 - 120;
    gui::IGUIWindow* window = guienv->addWindow(core::rect<s32>(x, y, x + 460, y + 240), true,
                                                L"Date and time", nullptr, idDateWindow);
    window->getCloseButton()->remove();
    guienv->addStaticText(explanation, core::rect<s32>(15, 28, 445, 110), false, true, window, -1,
                          false);
    const core::stringw shown = widenText(formatDateForInput(simulationClock().jdUt()).c_str());
    gui::IGUIEditBox* edit = guienv->addEditBox(shown.c_str(), core::rect<s32>(15, 116, 445, 138),
                                                true, window, idDateEdit);
    edit->setMax(64);
    // The skin's text colour is white, as is the field's background.
    edit->setOverrideColor(video::SColor(255, 0, 0, 0));
    gui::IGUIStaticText* message = guienv->addStaticText(L"", core::rect<s32>(15, 144, 445, 196),
                                                         false, true, window, idDateError, false);
    message->setOverrideColor(video::SColor(255, 255, 140, 110));
    guienv->addButton(core::rect<s32>(265, 205, 345, 230), window, idDialogConfirm, L"OK");
    guienv->addButton(core::rect<s32>(365, 205, 445, 230), window, idDialogCancel, L"Cancel");
    guienv->setFocus(edit);
    selectAllText(edit);
    viewerState.dialogOpen = true;
}

void handleDateEvent(const SEvent& event) {
    const gui::EGUI_EVENT_TYPE type = event.GUIEvent.EventType;
    const s32 id = event.GUIEvent.Caller->getID();
    if (type == gui::EGET_EDITBOX_ENTER ||
        (type == gui::EGET_BUTTON_CLICKED && id == idDialogConfirm))
        applyDate(dialogWindow(event));
    else if (type == gui::EGET_BUTTON_CLICKED && id == idDialogCancel)
        closeDialog(dialogWindow(event));
}
