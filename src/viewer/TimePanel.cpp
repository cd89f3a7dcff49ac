// Layout and per-frame state of the time panel and the time buttons. W and H are the window
// size, M = H / 2 the middle of the side columns.
#include "viewer/TimePanel.h"
#include "nav/CameraRig.h"

#include "base/AppContext.h"
#include "clock/ClockControls.h"
#include "viewer/CellFont.h"
#include "viewer/Commands.h"
#include "viewer/DateReadout.h"
#include "viewer/ElementIds.h"
#include "viewer/ViewerPanels.h"
#include "viewer/ViewerState.h"

#include <cmath>

using namespace irr;

namespace {

struct TimeButtonSpec {
    const char* command;
    s32 top; // relative to M; every one is 20 pixels high
};

const TimeButtonSpec extraButtons[] = {
    {"time.pause", 81}, {"time.reverse", 105}, {"time.now", 129}, {"time.date", 153}};

// The speed buttons, in the order of the clock controls' speed steps.
const char* const speedCommands[ClockControls::stepCount] = {"time.minute", "time.hour", "time.day",
                                                             "time.week", "time.month"};

gui::IGUIElement* panelElement(s32 id) {
    return appContext.guienv->getRootGUIElement()->getElementFromId(id, true);
}

void setPressed(s32 id, bool pressed) {
    gui::IGUIElement* element = panelElement(id);
    if (element && element->getType() == gui::EGUIET_BUTTON)
        static_cast<gui::IGUIButton*>(element)->setPressed(pressed);
}

void setCaption(s32 id, const core::stringc& text) {
    if (gui::IGUIElement* element = panelElement(id))
        element->setText(core::stringw(text).c_str());
}

gui::IGUIStaticText* addCaption(const core::rect<s32>& area, s32 id, gui::IGUIFont* font,
                                gui::IGUIElement* parent) {
    gui::IGUIStaticText* text =
        appContext.guienv->addStaticText(L"", area, false, false, parent, id, false);
    if (font)
        text->setOverrideFont(font);
    return text;
}

} // namespace

void buildTimePanel() {
    const s32 w = appContext.width;
    const s32 h = appContext.height;
    gui::IGUIEnvironment* guienv = appContext.guienv;
    // One element holds the panel's parts, so that a small window can move them together.
    gui::IGUIElement* panel =
        guienv->addStaticText(L"", core::rect<s32>(w - 266, h - 56, w - 10, h - 8), false, false,
                              nullptr, idTimePanel, false);
    guienv->addImage(appContext.driver->getTexture("media_gui/gui_panel_time.png"),
                     core::position2d<s32>(0, 0), true, panel, -1, nullptr);
    viewerState.dateText = guienv->addStaticText(L"x", core::rect<s32>(42, 20, 256, 48), false,
                                                 false, panel, -1, false);
    if (gui::IGUIFont* font = guienv->getFont("media_fonts/SansSerif_14px.xml")) {
        CellFont* cells = new CellFont(font);
        viewerState.dateText->setOverrideFont(cells);
        cells->drop();
    }
    gui::IGUIFont* small = guienv->getFont("media_fonts/SegoeUI_10px_bold.xml");
    // Both captions span the panel's width, one from the left, one from the right: the longest
    // pair, a local mean time and an edge of the range, just fits.
    const core::rect<s32> row(8, 4, 250, 18);
    addCaption(row, idTimeZoneText, small, panel);
    gui::IGUIStaticText* state = addCaption(row, idTimeStateText, small, panel);
    state->setTextAlignment(gui::EGUIA_LOWERRIGHT, gui::EGUIA_UPPERLEFT);
    state->setOverrideColor(video::SColor(255, 255, 205, 90));
}

void buildTimeButtons() {
    const s32 w = appContext.width;
    const s32 m = appContext.height / 2;
    gui::IGUIFont* font = appContext.guienv->getFont("media_fonts/Impact_11px.xml");
    for (const TimeButtonSpec& spec : extraButtons) {
        gui::IGUIButton* button = addCommandButton(
            spec.command, core::rect<s32>(w - 30, m + spec.top, w - 10, m + spec.top + 20), true);
        if (font)
            button->setOverrideFont(font);
        markWhenPressed(button);
    }
    for (const char* name : speedCommands) {
        gui::IGUIElement* button = panelElement(commandButtonId(name));
        if (button && button->getType() == gui::EGUIET_BUTTON)
            markWhenPressed(static_cast<gui::IGUIButton*>(button));
    }
}

void updateTimePanel() {
    const SimClock& clock = simulationClock();
    const bool shown = !cameraRig.galaxyView;
    setCaption(idTimeZoneText, shown ? formatLocalZone(clock.jdUt()) : core::stringc(""));
    setCaption(idTimeStateText, shown ? formatClockState(clock) : core::stringc(""));
    const ClockControls& controls = clockControls();
    for (s32 i = 0; i < ClockControls::stepCount; ++i)
        setPressed(commandButtonId(speedCommands[i]),
                   controls.speed() == ClockControls::speedSteps[i]);
    setPressed(commandButtonId("time.pause"), controls.paused());
    setPressed(commandButtonId("time.reverse"), controls.backwards());
}
