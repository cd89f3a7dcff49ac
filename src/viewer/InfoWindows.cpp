// The read-only information windows.
#include "viewer/InfoWindows.h"

#include "base/AppContext.h"
#include "map/GameObject.h"
#include "map/MapDescriptions.h"
#include "map/ObjectLookup.h"
#include "nav/Navigation.h"
#include "viewer/CommandHelp.h"
#include "viewer/ElementIds.h"
#include "viewer/MessageBox.h"
#include "viewer/ViewerState.h"

using namespace irr;

namespace {

// False when the key has no text.
bool lookUp(const core::stringc& key, core::stringw& title, core::stringw& text) {
    const MapDescriptions* descriptions = loadedDescriptions();
    if (!descriptions)
        return false;
    core::stringc narrowTitle;
    core::stringc narrowText;
    descriptions->lookupDescription(key, narrowTitle, narrowText);
    title = widenText(narrowTitle);
    text = widenText(narrowText);
    return !text.empty();
}

void showDescription(const core::stringc& key) {
    core::stringw title, text;
    if (lookUp(key, title, text))
        showMessageBox(title.c_str(), text.c_str());
}

} // namespace

void closeSystemInformation() {
    if (!viewerState.sysInfoText)
        return;
    viewerState.sysInfoText->getParent()->remove();
    viewerState.sysInfoText = nullptr;
}

void toggleSystemInformation() {
    gui::IGUIEnvironment* guienv = appContext.guienv;
    if (viewerState.sysInfoText) {
        closeSystemInformation();
        return;
    }
    // Between the button bar and the banner, above the camera-speed panel at 800x600, the
    // smallest window; at larger sizes the banner and the panel move away from it.
    gui::IGUIWindow* window = guienv->addWindow(core::rect<s32>(40, 48, 528, 168), false,
                                                L"System Information", nullptr, idSysInfoWindow);
    window->getCloseButton()->remove();
    core::rect<s32> frame = window->getAbsolutePosition();
    viewerState.sysInfoText = guienv->addStaticText(
        L"x", core::rect<s32>(10, 24, frame.getWidth() - 10, frame.getHeight() - 10), false, true,
        window, -1, false);
}

void showHelp() {
    core::stringw title, text;
    if (!lookUp("GUI_Help", title, text))
        return;
    // The keys and buttons come from the command table, so Help always tells what they do.
    text.trim();
    text += L"\n\n";
    text += helpKeyList().c_str();
    text.trim();
    showMessageBox(title.c_str(), text.c_str());
}

void showObjectDescription() {
    showDescriptionOf(hoveredBodyObject());
}

void showDescriptionOf(const GameObject* object) {
    if (object)
        showDescription(object->name);
}
