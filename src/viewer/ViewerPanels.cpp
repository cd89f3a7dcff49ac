// Layout of the fixed interface. W and H are the window size from the settings; the side controls
// are centred vertically on M = H / 2.
#include "viewer/ViewerPanels.h"

#include "base/AppContext.h"
#include "base/EngineAdaptation.h"
#include "nav/CameraRig.h"
#include "nav/NavState.h"
#include "nav/WorldFrame.h"
#include "objects/StarSky.h"
#include "viewer/CommandHelp.h"
#include "viewer/ElementIds.h"
#include "viewer/OrbitLines.h"
#include "viewer/TimePanel.h"
#include "viewer/ViewerState.h"

using namespace irr;

namespace {

struct ButtonSpec {
    const char* command;
    s32 left, top, right, bottom;
    bool pushButton;
};

// Holds the navigation buttons as an extension of the button bar: it spans from the window's left
// edge, so that a resized window keeps them beside the bar, and is never hit itself, so that the
// bar's buttons under it still take their clicks.
class ButtonStrip : public gui::IGUIElement {
  public:
    ButtonStrip(gui::IGUIEnvironment* environment, const core::rect<s32>& area)
        : gui::IGUIElement(gui::EGUIET_ELEMENT, environment, environment->getRootGUIElement(), -1,
                           area) {
        setTabStop(false);
    }
    bool isPointInside(const core::position2d<s32>&) const override { return false; }
};

// The camera speed buttons, in the order of the rig's speed steps.
const char* const cameraSpeedCommands[cameraSpeedCount] = {"camera.slow", "camera.medium",
                                                           "camera.fast"};

void addPanelImage(const char* file, s32 x, s32 y, s32 id = -1) {
    video::ITexture* texture = appContext.driver->getTexture(file);
    appContext.guienv->addImage(texture, core::position2d<s32>(x, y), true, nullptr, id, nullptr);
}

gui::IGUIStaticText* addReadout(const core::rect<s32>& area) {
    return appContext.guienv->addStaticText(L"x", area, false, true, nullptr, -1, false);
}

gui::IGUIButton* addButton(const ButtonSpec& spec, s32 offsetY, bool toolTip = false,
                           gui::IGUIElement* parent = nullptr) {
    gui::IGUIButton* button = addCommandButton(
        spec.command,
        core::rect<s32>(spec.left, spec.top + offsetY, spec.right, spec.bottom + offsetY), toolTip,
        parent);
    if (spec.pushButton)
        button->setIsPushButton(true);
    return button;
}

// The engine draws a pressed button hardly different from a raised one; an amber wash over the
// button (its "pressed image") marks the active speeds, the pause and the reverse direction.
video::ITexture* activeButtonWash() {
    video::IVideoDriver* driver = appContext.driver;
    const io::path name = "time-button-active";
    if (video::ITexture* texture = driver->findTexture(name))
        return texture;
    video::IImage* image = driver->createImage(video::ECF_A8R8G8B8, core::dimension2d<u32>(8, 8));
    if (!image)
        return nullptr;
    image->fill(video::SColor(150, 255, 190, 60));
    video::ITexture* texture = driver->addTexture(name, image);
    image->drop();
    return texture;
}

} // namespace

void buildReadoutPanels() {
    const s32 w = appContext.width;
    const s32 h = appContext.height;
    addPanelImage("media_gui/gui_panel_distance.png", 10, h - 40);
    viewerState.distanceText = addReadout(core::rect<s32>(52, h - 36, 264, h - 10));
    buildTimePanel();
    addPanelImage("media_gui/gui_banner.png", w - 266, 10, idBannerImage);
    gui::IGUIFont* font = appContext.guienv->getFont("media_fonts/SansSerif_14px.xml");
    viewerState.distanceText->setOverrideFont(font);
    viewerState.distanceText->setToolTipText(L"Distance from the camera to the Sun");
    // Beside the distance, the switch of the distance scale itself.
    addButton({"view.layout", 268, h - 36, 338, h - 14, true}, 0, true);
    viewerState.fieldText = addReadout(core::rect<s32>(346, h - 34, 446, h - 14));
    viewerState.fieldText->setOverrideFont(font);
    viewerState.fieldText->setToolTipText(L"Field of view (+ and - narrow and widen it)");
    // Above the distance panel, as the clock's state is above the date: mouse look hides the
    // cursor and takes the movement keys, which a user must be able to tell.
    gui::IGUIStaticText* mouseLook = appContext.guienv->addStaticText(
        L"MOUSE LOOK: W, A, S, D fly, Space ends it", core::rect<s32>(14, h - 56, 300, h - 42),
        false, false, nullptr, idMouseLookText, false);
    if (gui::IGUIFont* small = appContext.guienv->getFont("media_fonts/SegoeUI_10px_bold.xml"))
        mouseLook->setOverrideFont(small);
    mouseLook->setOverrideColor(video::SColor(255, 255, 205, 90));
    mouseLook->setVisible(false);
}

void styleSkin() {
    gui::IGUISkin* skin = appContext.skin;
    // A missing font file keeps the engine's built-in font rather than leaving the skin without
    // one.
    if (gui::IGUIFont* font = appContext.guienv->getFont("media_fonts/SegoeUI_11px.xml"))
        skin->setFont(font, gui::EGDF_DEFAULT);
    skin->setColor(gui::EGDC_3D_FACE, video::SColor(200, 20, 60, 100));
    skin->setColor(gui::EGDC_3D_SHADOW, video::SColor(100, 0, 0, 0));
    skin->setColor(gui::EGDC_3D_HIGH_LIGHT, video::SColor(200, 40, 120, 240));
    skin->setColor(gui::EGDC_3D_DARK_SHADOW, video::SColor(150, 20, 50, 80));
    skin->setColor(gui::EGDC_HIGH_LIGHT, video::SColor(200, 20, 40, 80));
    skin->setColor(gui::EGDC_ACTIVE_CAPTION, video::SColor(255, 255, 255, 50));
    skin->setColor(gui::EGDC_BUTTON_TEXT, video::SColor(255, 255, 255, 255));
    skin->setColor(gui::EGDC_TOOLTIP, video::SColor(255, 0, 0, 0));
    skin->setColor(oldSkinColorEntry15, video::SColor(220, 240, 220, 200));
    skin->setDefaultText(gui::EGDT_MSG_BOX_CANCEL, L"Close");
}

void buildButtonBar() {
    static const ButtonSpec buttons[] = {
        {"app.exit", 6, 4, 86, 23, false},          {"app.help", 6, 26, 86, 45, false},
        {"app.options", 90, 4, 170, 23, false},     {"app.sysinfo", 90, 26, 170, 45, true},
        {"view.labels", 174, 4, 254, 23, true},     {"camera.dialog", 174, 26, 254, 45, false},
        {"app.screenshot", 258, 4, 338, 23, false}, {"view.galaxy", 258, 26, 338, 45, true}};
    for (const ButtonSpec& spec : buttons)
        addButton(spec, 0);
    // The navigation's buttons, Events and the sky's, in narrower columns right of the bar that
    // end short of the banner at the top right (from 266 pixels left of the edge, 534 in the
    // narrowest window of 800).
    static const ButtonSpec navigation[] = {
        {"find.open", 342, 4, 402, 23, false},   {"camera.goto", 342, 26, 402, 45, false},
        {"camera.home", 406, 4, 466, 23, false}, {"view.orbits", 406, 26, 466, 45, true},
        {"events.open", 470, 4, 530, 23, false}, {"view.constellations", 470, 26, 530, 45, true}};
    ButtonStrip* strip = new ButtonStrip(appContext.guienv, core::rect<s32>(0, 0, 534, 48));
    strip->drop(); // the root holds it
    for (const ButtonSpec& spec : navigation)
        addButton(spec, 0, true, strip);
}

void buildSideControls() {
    const s32 w = appContext.width;
    const s32 m = appContext.height / 2;
    gui::IGUIFont* font = appContext.guienv->getFont("media_fonts/Impact_11px.xml");
    // Rectangles relative to M.
    static const ButtonSpec cameraSpeeds[] = {{"camera.slow", 10, -82, 30, -60, false},
                                              {"camera.medium", 10, -55, 30, -13, false},
                                              {"camera.fast", 10, -8, 30, 75, false}};
    addPanelImage("media_gui/gui_panel_speedcontrols.png", 4, m - 130);
    for (const ButtonSpec& spec : cameraSpeeds) {
        gui::IGUIButton* button = addButton(spec, m);
        button->setOverrideFont(font);
        markWhenPressed(button);
    }

    static const ButtonSpec timeSpeeds[] = {{"time.minute", -30, -82, -10, -60, false},
                                            {"time.hour", -30, -55, -10, -33, false},
                                            {"time.day", -30, -28, -10, -6, false},
                                            {"time.week", -30, -1, -10, 31, false},
                                            {"time.month", -30, 36, -10, 75, false}};
    addPanelImage("media_gui/gui_panel_timecontrols.png", w - 36, m - 130);
    for (ButtonSpec spec : timeSpeeds) {
        spec.left += w;
        spec.right += w;
        addButton(spec, m, true)->setOverrideFont(font);
    }
    buildTimeButtons();
}

void markWhenPressed(gui::IGUIButton* button) {
    button->setPressedImage(activeButtonWash());
    button->setScaleImage(true);
    button->setUseAlphaChannel(true);
}

gui::IGUIButton* addCommandButton(const char* name, const core::rect<s32>& area, bool toolTip,
                                  gui::IGUIElement* parent) {
    const Command& command = *commandNamed(name);
    return appContext.guienv->addButton(area, parent, commandButtonId(name), command.button,
                                        toolTip ? commandToolTip(command).c_str() : nullptr);
}

void showSwitches() {
    gui::IGUIElement* root = appContext.guienv->getRootGUIElement();
    // The push buttons show the state of what they switch, whether a key, Escape or a click
    // switched it last.
    const struct {
        const char* command;
        bool on;
    } switches[] = {{"view.labels", nav.labelsVisible},
                    {"view.orbits", orbitLinesVisible()},
                    {"view.constellations", constellationsShown()},
                    {"view.layout", trueLayoutChosen()},
                    {"view.galaxy", cameraRig.galaxyView},
                    {"app.sysinfo", viewerState.sysInfoText != nullptr}};
    for (const auto& entry : switches) {
        gui::IGUIElement* element = root->getElementFromId(commandButtonId(entry.command), true);
        if (element && element->getType() == gui::EGUIET_BUTTON)
            static_cast<gui::IGUIButton*>(element)->setPressed(entry.on);
    }
    if (gui::IGUIElement* caption = root->getElementFromId(idMouseLookText, false))
        caption->setVisible(cameraRig.mouseLook && !cameraRig.galaxyView);
    for (int step = 0; step < cameraSpeedCount; ++step) {
        gui::IGUIElement* element =
            root->getElementFromId(commandButtonId(cameraSpeedCommands[step]), false);
        if (element && element->getType() == gui::EGUIET_BUTTON)
            static_cast<gui::IGUIButton*>(element)->setPressed(cameraRig.speedStep == step);
    }
}
