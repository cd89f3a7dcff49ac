// Message boxes sized to their text.
#include "viewer/MessageBox.h"

#include "base/AppContext.h"
#include "base/EngineAdaptation.h"
#include "viewer/ViewerState.h"

#include <algorithm>

using namespace irr;

gui::IGUIWindow* showMessageBox(const wchar_t* caption, const wchar_t* text) {
    gui::IGUISkin* skin = appContext.skin;
    gui::IGUIFont* font = skin->getFont(gui::EGDF_DEFAULT);
    s32 textWidth = font ? static_cast<s32>(font->getDimension(text).Width) : 0;
    // Never wider than the window: a longer text wraps.
    const s32 widest = static_cast<s32>(appContext.driver->getScreenSize().Width) - 40;
    setMessageBoxWidth(skin, std::max(std::min(textWidth + 92, widest), 100));
    gui::IGUIWindow* box =
        appContext.guienv->addMessageBox(caption, text, true, gui::EMBF_CANCEL, nullptr, -1);
    viewerState.dialogOpen = true;
    return box;
}
