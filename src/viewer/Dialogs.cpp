// The rows of the dialog table.
#include "viewer/Dialogs.h"

#include "viewer/CameraDialog.h"
#include "viewer/DateDialog.h"
#include "viewer/ElementIds.h"
#include "viewer/EventsWindow.h"
#include "viewer/OptionsDialog.h"
#include "viewer/PlaceDialog.h"
#include "viewer/ToursDialog.h"

using namespace irr;

namespace {

// One dialog a line.
// clang-format off
const DialogKind dialogs[] = {
    {idCameraWindow, handleCameraEvent},
    {idOptionsWindow, handleOptionsEvent},
    {idDateWindow, handleDateEvent},
    {idEventsWindow, handleEventsWindowEvent},
    {idPlaceWindow, handlePlaceEvent},
    {idToursWindow, handleToursEvent},
};
// clang-format on

} // namespace

const DialogKind* dialogOfWindow(gui::IGUIElement* window) {
    if (!window)
        return nullptr;
    for (const DialogKind& dialog : dialogs)
        if (window->getID() == dialog.windowId && window->getType() == gui::EGUIET_WINDOW)
            return &dialog;
    return nullptr;
}

const DialogKind* dialogHolding(gui::IGUIElement* element) {
    // A control sits directly in its dialog's window.
    return element ? dialogOfWindow(element->getParent()) : nullptr;
}
