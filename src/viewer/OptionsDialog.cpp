// The Options window, its controls and its events.
#include "viewer/OptionsDialog.h"

#include "base/AppContext.h"
#include "base/SettingsFile.h"
#include "base/UserFolders.h"
#include "base/VideoModes.h"
#include "light/BodyLighting.h"
#include "motion/LightTime.h"
#include "viewer/ElementIds.h"
#include "viewer/MessageBox.h"
#include "viewer/RememberedViewState.h"
#include "viewer/VideoModeTable.h"
#include "viewer/ViewerState.h"

using namespace irr;

namespace {

core::stringw qualityLabel(u32 quality) {
    core::stringw text = L"Use Screenshot Quality: ";
    text += quality;
    text += L"%";
    return text;
}

void addLabel(gui::IGUIWindow* window, const wchar_t* text, const core::rect<s32>& area, s32 id,
              bool wordWrap) {
    appContext.guienv->addStaticText(text, area, false, wordWrap, window, id, false);
}

void addResolutionList(gui::IGUIWindow* window, const AppContext& settings) {
    gui::IGUIComboBox* combo = appContext.guienv->addComboBox(core::rect<s32>(260, 50, 480, 70),
                                                              window, idResolutionCombo);
    VideoModeRecord configured{settings.width, settings.height,
                               static_cast<s32>(settings.bitsPerPixel)};
    VideoModeRecord running{appContext.width, appContext.height,
                            static_cast<s32>(appContext.bitsPerPixel)};
    const std::vector<VideoModeRecord> offered =
        withUsualWindowSizes(deviceVideoModes(appContext.device), desktopMode(appContext.device));
    int selected = fillVideoModeTable(offered, configured, running);
    for (int k = 0; k < videoModeCount; ++k)
        combo->addItem(videoModeText(videoModes[k]).c_str());
    combo->setSelected(selected);
}

// Where the renderer has no shaders the box says so, unticked and greyed: the setting is kept as
// the file has it, for a renderer that can.
void addShadowsCheck(gui::IGUIWindow* window, const AppContext& settings) {
    const bool possible = bodyShadowState() != ShadowState::unavailable;
    gui::IGUICheckBox* box = appContext.guienv->addCheckBox(
        possible && settings.shadows, core::rect<s32>(260, 170, 480, 190), window, idShadowsCheck,
        possible ? L"Draw shadows" : L"Shadows off (no shaders)");
    box->setEnabled(possible);
}

void addControls(gui::IGUIWindow* window, const AppContext& settings) {
    gui::IGUIEnvironment* guienv = appContext.guienv;
    addLabel(window, L"Video Driver", core::rect<s32>(20, 30, 240, 50), -1, false);
    gui::IGUIComboBox* driver =
        guienv->addComboBox(core::rect<s32>(20, 50, 240, 70), window, idDriverCombo);
    // Only the renderers this engine build can start: a renderer it lacks would only fall back.
    driver->addItem(L"OpenGL");
    if (IrrlichtDevice::isDriverSupported(video::EDT_DIRECT3D9)) {
        driver->addItem(L"Direct3D 9");
        driver->setSelected(settings.driverType == video::EDT_DIRECT3D9 ? 1 : 0);
    }
    addLabel(window, L"Resolution", core::rect<s32>(260, 30, 480, 50), -1, false);
    addResolutionList(window, settings);
    guienv->addCheckBox(settings.fullscreen, core::rect<s32>(260, 90, 480, 110), window,
                        idFullscreenCheck, L"Use Fullscreen Mode");
    guienv->addCheckBox(settings.antialias, core::rect<s32>(20, 90, 240, 110), window,
                        idAntialiasCheck, L"Use Antialiasing");
    guienv->addCheckBox(settings.backgroundRendering, core::rect<s32>(20, 130, 240, 150), window,
                        idBackgroundCheck, L"Render in background");
    guienv->addCheckBox(settings.vsync, core::rect<s32>(260, 130, 480, 150), window, idVsyncCheck,
                        L"Use VSync");
    addLabel(window, qualityLabel(settings.screenshotQuality).c_str(),
             core::rect<s32>(20, 170, 240, 190), idQualityLabel, false);
    gui::IGUIScrollBar* bar =
        guienv->addScrollBar(true, core::rect<s32>(20, 190, 240, 210), window, idQualityScrollBar);
    bar->setMax(99);
    bar->setPos(static_cast<s32>(settings.screenshotQuality) - 1);
    addShadowsCheck(window, settings);
    guienv->addCheckBox(settings.lightTime, core::rect<s32>(260, 195, 480, 215), window,
                        idLightTimeCheck, L"Light time: as seen");
    addLabel(window, L"[i] Antialiasing and VSync ignores if running not in Fullscreen Mode.",
             core::rect<s32>(20, 240, 480, 260), -1, true);
    addLabel(window, L"[i] You have to restart application for certain settings to take effect.",
             core::rect<s32>(20, 260, 480, 280), -1, true);
    gui::IGUIButton* save =
        guienv->addButton(core::rect<s32>(300, 300, 380, 325), window, idDialogConfirm, L"SAVE");
    save->setToolTipText(L"Save changes to disk");
    guienv->addButton(core::rect<s32>(400, 300, 480, 325), window, idDialogCancel, L"Cancel");
}

bool checkBoxTicked(gui::IGUIElement* window, s32 id) {
    gui::IGUIElement* element = window->getElementFromId(id, false);
    return element && static_cast<gui::IGUICheckBox*>(element)->isChecked();
}

// The text of the selected entry; the driver list holds only the renderers this build has.
core::stringw comboText(gui::IGUIComboBox* combo) {
    const s32 selected = combo ? combo->getSelected() : -1;
    return selected >= 0 ? core::stringw(combo->getItem(static_cast<u32>(selected))) : L"";
}

// What the controls say, as the settings file's values (with the running frame cap, which has
// no control).
ConfigValues valuesOf(gui::IGUIElement* window) {
    ConfigValues values{};
    auto* driver = static_cast<gui::IGUIComboBox*>(window->getElementFromId(idDriverCombo, false));
    values.direct3d9 = comboText(driver) == L"Direct3D 9";
    // With no listed mode there is no record to save: keep the running size rather than
    // writing an invalid one.
    auto* modes =
        static_cast<gui::IGUIComboBox*>(window->getElementFromId(idResolutionCombo, false));
    const s32 mode = modes ? modes->getSelected() : -1;
    VideoModeRecord record{appContext.width, appContext.height,
                           static_cast<s32>(appContext.bitsPerPixel)};
    if (mode >= 0 && mode < videoModeCount)
        record = videoModes[mode];
    values.width = static_cast<u32>(record.width);
    values.height = static_cast<u32>(record.height);
    values.bitsPerPixel = static_cast<u32>(record.depth);
    values.fullscreen = checkBoxTicked(window, idFullscreenCheck);
    values.antialias = checkBoxTicked(window, idAntialiasCheck);
    values.vsync = checkBoxTicked(window, idVsyncCheck);
    values.backgroundRendering = checkBoxTicked(window, idBackgroundCheck);
    gui::IGUIElement* bar = window->getElementFromId(idQualityScrollBar, false);
    values.screenshotQuality =
        bar ? static_cast<u32>(static_cast<gui::IGUIScrollBar*>(bar)->getPos() + 1) : 100;
    values.maxFps = appContext.maxFps;
    gui::IGUIElement* shadows = window->getElementFromId(idShadowsCheck, false);
    values.shadows = shadows && shadows->isEnabled() ? checkBoxTicked(window, idShadowsCheck)
                                                     : appContext.shadows;
    values.lightTime = checkBoxTicked(window, idLightTimeCheck);
    values.view = viewToRemember();
    return values;
}

// Saving can fail (a read-only folder); the running settings then stay and the user is told.
void reportSaveFailure() {
    core::stringw text = L"Error saving settings to\n";
    text += core::stringw(absolutePath(settingsFile()).c_str());
    showMessageBox(L"Options", text.c_str());
}

} // namespace

void openOptionsDialog() {
    AppContext settings;
    initAppContext(settings);
    readSettings(settings);
    // Centred in the window as it is now (at 800 x 600: 138, 130 to 636, 470).
    const s32 x = appContext.width / 2 - 262, y = appContext.height / 2 - 170;
    gui::IGUIWindow* window = appContext.guienv->addWindow(
        core::rect<s32>(x, y, x + 498, y + 340), true, L"Options", nullptr, idOptionsWindow);
    window->getCloseButton()->remove();
    addControls(window, settings);
    viewerState.dialogOpen = true;
}

void handleOptionsEvent(const SEvent& event) {
    gui::IGUIElement* caller = event.GUIEvent.Caller;
    gui::IGUIElement* window = caller->getParent();
    if (event.GUIEvent.EventType == gui::EGET_SCROLL_BAR_CHANGED) {
        gui::IGUIElement* bar = window->getElementFromId(idQualityScrollBar, false);
        gui::IGUIElement* label = window->getElementFromId(idQualityLabel, false);
        if (bar && label)
            label->setText(
                qualityLabel(static_cast<gui::IGUIScrollBar*>(bar)->getPos() + 1).c_str());
        return;
    }
    if (event.GUIEvent.EventType != gui::EGET_BUTTON_CLICKED)
        return;
    const bool confirmed = caller->getID() == idDialogConfirm;
    const ConfigValues values = valuesOf(window);
    bool saveFailed = confirmed && !saveSettings(values);
    if (confirmed && !saveFailed) {
        // Shadows and the light time follow at once; the other display settings wait for a
        // restart.
        appContext.shadows = values.shadows;
        setBodyShadows(values.shadows);
        appContext.lightTime = values.lightTime;
        setLightTimeOn(values.lightTime);
    }
    window->remove();
    viewerState.dialogOpen = false;
    if (saveFailed)
        reportSaveFailure();
}
