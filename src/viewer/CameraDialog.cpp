// The Camera window. List position 0 is "- Not used -"; position n is the n-th listed
// description item, the numbering of the camera rig's ride-along choices.
#include "viewer/CameraDialog.h"

#include "base/AppContext.h"
#include "map/MapDescriptions.h"
#include "map/ObjectLookup.h"
#include "nav/CameraRig.h"
#include "viewer/ElementIds.h"
#include "viewer/ViewerState.h"

using namespace irr;

gui::IGUIListBox* lookFromList = nullptr;
gui::IGUIListBox* lookAtList = nullptr;

void openCameraDialog() {
    gui::IGUIEnvironment* guienv = appContext.guienv;
    // Centred in the window as it is now (at 800 x 600: 150, 100 to 650, 500).
    const s32 x = appContext.width / 2 - 250, y = appContext.height / 2 - 200;
    gui::IGUIWindow* window = guienv->addWindow(core::rect<s32>(x, y, x + 500, y + 400), true,
                                                L"Camera", nullptr, idCameraWindow);
    window->getCloseButton()->remove();
    guienv->addStaticText(L"Look From", core::rect<s32>(20, 30, 240, 50), false, false, window, -1,
                          false);
    lookFromList = guienv->addListBox(core::rect<s32>(20, 50, 240, 320), window, -1, true);
    guienv->addStaticText(L"Look At", core::rect<s32>(260, 30, 480, 50), false, false, window, -1,
                          false);
    lookAtList = guienv->addListBox(core::rect<s32>(260, 50, 480, 320), window, -1, true);
    lookFromList->addItem(L"- Not used -");
    lookAtList->addItem(L"- Not used -");
    const MapDescriptions* descriptions = loadedDescriptions();
    for (s32 i = 0; descriptions && i < descriptions->count; ++i) {
        const MapDescription& item = descriptions->items[i];
        if (!isListedDescription(item))
            continue;
        core::stringw title = widenText(item.title);
        lookFromList->addItem(title.c_str());
        lookAtList->addItem(title.c_str());
    }
    lookFromList->setSelected(cameraRig.lookFromIndex);
    lookAtList->setSelected(cameraRig.lookAtIndex);
    guienv->addButton(core::rect<s32>(300, 355, 380, 380), window, idDialogConfirm, L"OK");
    guienv->addButton(core::rect<s32>(400, 355, 480, 380), window, idDialogCancel, L"Cancel");
    viewerState.dialogOpen = true;
}

void handleCameraEvent(const SEvent& event) {
    if (event.GUIEvent.EventType != gui::EGET_BUTTON_CLICKED)
        return;
    gui::IGUIElement* caller = event.GUIEvent.Caller;
    if (caller->getID() == idDialogConfirm && lookFromList && lookAtList) {
        setRideChoices(lookFromList->getSelected(), lookAtList->getSelected());
    }
    lookFromList = nullptr;
    lookAtList = nullptr;
    caller->getParent()->remove();
    viewerState.dialogOpen = false;
}
