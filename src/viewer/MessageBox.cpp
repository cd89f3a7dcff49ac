// Message boxes sized to their text.
#include "viewer/MessageBox.h"

#include "base/AppContext.h"
#include "base/EngineAdaptation.h"
#include "viewer/ElementIds.h"
#include "viewer/ViewerState.h"

#include <algorithm>

using namespace irr;

namespace {

// Room kept round a box that fills the window's height.
constexpr s32 margin = 8, barWidth = 16;

template <typename T> T* childOfType(gui::IGUIElement* parent, gui::EGUI_ELEMENT_TYPE type) {
    for (gui::IGUIElement* child : parent->getChildren())
        if (child->getType() == type && child->isVisible())
            return static_cast<T*>(child);
    return nullptr;
}

// The engine grows a box with its text, past the window's edges: there the title and the Close
// button could not be reached. Such a box is cut to the window, its text moved into a clipping
// frame that a scroll bar moves it in.
void fitToWindow(gui::IGUIWindow* box) {
    const s32 screen = static_cast<s32>(appContext.driver->getScreenSize().Height);
    core::rect<s32> outer = box->getRelativePosition();
    auto* text = childOfType<gui::IGUIStaticText>(box, gui::EGUIET_STATIC_TEXT);
    gui::IGUIButton* close = nullptr;
    for (gui::IGUIElement* child : box->getChildren())
        if (child->getType() == gui::EGUIET_BUTTON && child != box->getCloseButton() &&
            child != box->getMinimizeButton() && child != box->getMaximizeButton())
            close = static_cast<gui::IGUIButton*>(child);
    if (outer.getHeight() <= screen - 2 * margin || !text || !close)
        return;
    const s32 fullHeight = text->getRelativePosition().getHeight();
    outer =
        core::rect<s32>(outer.UpperLeftCorner.X, margin, outer.LowerRightCorner.X, screen - margin);
    box->setRelativePosition(outer);
    core::rect<s32> button = close->getRelativePosition();
    const s32 buttonTop = outer.getHeight() - margin - button.getHeight();
    close->setRelativePosition(button +
                               core::position2d<s32>(0, buttonTop - button.UpperLeftCorner.Y));
    const core::rect<s32> textAt = text->getRelativePosition();
    const core::rect<s32> clipAt(textAt.UpperLeftCorner.X, textAt.UpperLeftCorner.Y,
                                 textAt.LowerRightCorner.X, buttonTop - margin);
    gui::IGUIEnvironment* gui = appContext.guienv;
    gui::IGUIStaticText* clip =
        gui->addStaticText(L"", clipAt, false, false, box, idMessageScrollBar + 1, false);
    clip->addChild(text);
    text->setRelativePosition(core::rect<s32>(0, 0, textAt.getWidth(), fullHeight));
    gui::IGUIScrollBar* bar = gui->addScrollBar(
        false,
        core::rect<s32>(clipAt.LowerRightCorner.X + 2, clipAt.UpperLeftCorner.Y,
                        clipAt.LowerRightCorner.X + 2 + barWidth, clipAt.LowerRightCorner.Y),
        box, idMessageScrollBar);
    bar->setMax(std::max(0, fullHeight - clipAt.getHeight()));
    bar->setSmallStep(15);
    bar->setLargeStep(std::max(15, clipAt.getHeight() - 30));
    gui->setFocus(bar); // the wheel and the keys scroll at once
}

} // namespace

gui::IGUIWindow* showMessageBox(const wchar_t* caption, const wchar_t* text) {
    gui::IGUISkin* skin = appContext.skin;
    gui::IGUIFont* font = skin->getFont(gui::EGDF_DEFAULT);
    s32 textWidth = font ? static_cast<s32>(font->getDimension(text).Width) : 0;
    // Never wider than the window: a longer text wraps.
    const s32 widest = static_cast<s32>(appContext.driver->getScreenSize().Width) - 40;
    setMessageBoxWidth(skin, std::max(std::min(textWidth + 92, widest), 100));
    gui::IGUIWindow* box =
        appContext.guienv->addMessageBox(caption, text, true, gui::EMBF_CANCEL, nullptr, -1);
    fitToWindow(box);
    viewerState.dialogOpen = true;
    return box;
}

bool scrollMessageBox(const SEvent& event) {
    if (event.EventType != EET_GUI_EVENT ||
        event.GUIEvent.EventType != gui::EGET_SCROLL_BAR_CHANGED || !event.GUIEvent.Caller ||
        event.GUIEvent.Caller->getID() != idMessageScrollBar)
        return false;
    auto* bar = static_cast<gui::IGUIScrollBar*>(event.GUIEvent.Caller);
    gui::IGUIElement* clip = bar->getParent()->getElementFromId(idMessageScrollBar + 1, false);
    if (clip && !clip->getChildren().empty()) {
        gui::IGUIElement* text = *clip->getChildren().begin();
        core::rect<s32> at = text->getRelativePosition();
        at += core::position2d<s32>(0, -bar->getPos() - at.UpperLeftCorner.Y);
        text->setRelativePosition(at);
    }
    return true;
}
