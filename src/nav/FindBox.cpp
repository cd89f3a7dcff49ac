// The Find field, its list of matches and its status line.
#include "nav/FindBox.h"

#include "base/AppContext.h"
#include "map/ObjectLookup.h"
#include "nav/BodyCatalog.h"
#include "nav/FindRanking.h"
#include "nav/NavCamera.h"
#include "nav/NavPanel.h"
#include "nav/NavState.h"
#include "nav/SkinColourScope.h"
#include "nav/SkyObjects.h"

#include <algorithm>

using namespace irr;

namespace {

// Wide enough for the longest status line in the skin's font.
constexpr s32 panelWidth = 340;
constexpr s32 panelTop = 50;
constexpr s32 listTop = 48;
constexpr s32 listRows = 8;
// The panel keeps clear of the banner at the top right (256 wide, 10 from the edge).
constexpr s32 bannerSpace = 266 + 8;

std::vector<NamedThing> results;
std::vector<FindNames> resultNames; // the names of each result, as ranked
int choice = -1;
// A name clicked in the list: acted on at the next frame, since the list that reports the click
// goes away with the panel.
bool clickedChoice = false;

gui::IGUIElement* panel() {
    return appContext.guienv->getRootGUIElement()->getElementFromId(idFindPanel, false);
}

template <typename T> T* part(s32 id) {
    gui::IGUIElement* box = panel();
    return box ? static_cast<T*>(box->getElementFromId(id, true)) : nullptr;
}

// The height of a row of the list: the engine's list makes it the font's height and 4.
s32 rowHeight() {
    gui::IGUIFont* font = appContext.guienv->getSkin()->getFont();
    return font ? static_cast<s32>(font->getDimension(L"A").Height) + 4 : 15;
}

// The text as it fits the status line: cut short with "..." where the line ends (a long query
// echoed back), never in the middle of a glyph.
core::stringw fitted(gui::IGUIStaticText* status, core::stringw text) {
    gui::IGUIFont* font = status->getActiveFont();
    const u32 width = static_cast<u32>(status->getRelativePosition().getWidth());
    if (!font || font->getDimension(text.c_str()).Width <= width)
        return text;
    while (!text.empty() && font->getDimension((text + L"...").c_str()).Width > width)
        text = text.subString(0, text.size() - 1);
    return text + L"...";
}

void setStatus(const core::stringw& text) {
    if (gui::IGUIStaticText* status = part<gui::IGUIStaticText>(idFindStatus))
        status->setText(fitted(status, text).c_str());
}

core::rect<s32> panelArea() {
    const s32 width = static_cast<s32>(appContext.driver->getScreenSize().Width);
    const s32 left =
        std::max(6, std::min(width / 2 - panelWidth / 2, width - bannerSpace - panelWidth));
    return core::rect<s32>(left, panelTop, left + panelWidth,
                           panelTop + listTop + 6 + listRows * rowHeight() + 4);
}

// The list (in its colour frame) is as tall as its names, up to listRows of them, and the panel
// ends below it.
void fitListToResults(gui::IGUIListBox* list) {
    const s32 rows = std::clamp(static_cast<s32>(results.size()), 1, listRows);
    const s32 height = rows * rowHeight() + 4;
    gui::IGUIElement* frame = list->getParent();
    core::rect<s32> area = frame->getRelativePosition();
    area.LowerRightCorner.Y = area.UpperLeftCorner.Y + height;
    frame->setRelativePosition(area);
    list->setRelativePosition(core::rect<s32>(0, 0, area.getWidth(), height));
    gui::IGUIElement* box = frame->getParent();
    core::rect<s32> panelFrame = box->getRelativePosition();
    panelFrame.LowerRightCorner.Y = panelFrame.UpperLeftCorner.Y + area.LowerRightCorner.Y + 6;
    box->setRelativePosition(panelFrame);
}

void showChoice() {
    if (gui::IGUIListBox* list = part<gui::IGUIListBox>(idFindList)) {
        // With no row chosen the engine's list scrolls to its end; it is to stay at the top.
        list->setAutoScrollEnabled(choice >= 0);
        list->setSelected(choice);
    }
}

// The list reads as a list: the chosen row lit on a calm dark ground. The skin's own colours,
// made for the buttons, give a bright blue ground and a darker chosen row.
void addList(gui::IGUIElement* box, s32 right) {
    gui::IGUIEnvironment* guienv = appContext.guienv;
    const core::rect<s32> area(6, listTop, right, listTop + listRows * rowHeight() + 4);
    SkinColourScope* frame = new SkinColourScope(guienv, box, area);
    frame->setColour(gui::EGDC_3D_HIGH_LIGHT, video::SColor(235, 12, 22, 38));
    frame->setColour(gui::EGDC_HIGH_LIGHT, video::SColor(255, 45, 115, 215));
    frame->setColour(gui::EGDC_HIGH_LIGHT_TEXT, video::SColor(255, 255, 255, 255));
    guienv->addListBox(core::rect<s32>(0, 0, area.getWidth(), area.getHeight()), frame, idFindList,
                       true);
    frame->drop();
}

// "1 body matches", "3 bodies match"; "12 match" once stars or deep-sky objects are among them.
core::stringw countText() {
    const s32 count = static_cast<s32>(results.size());
    const bool bodiesOnly = std::all_of(results.begin(), results.end(), [](const NamedThing& t) {
        return t.kind == NamedThing::Kind::body;
    });
    if (!bodiesOnly)
        return core::stringw(count) + (count == 1 ? L" matches" : L" match");
    return core::stringw(count) + (count == 1 ? L" body matches" : L" bodies match");
}

// `nearMiss`: the best match is only a typo away, so the status asks rather than counts.
void showStatus(const core::stringw& query, bool nearMiss) {
    if (blankQuery(query))
        setStatus(L"Type a name: Up and Down choose, Enter flies there");
    else if (results.empty() && query.size() >= findFieldMaxChars)
        setStatus(L"Names are at most 24 characters long");
    else if (results.empty())
        setStatus(core::stringw(L"No body matches \"") + query + L"\"");
    else if (nearMiss)
        setStatus(core::stringw(L"Did you mean ") + widenText(resultNames[0].title) + L"?");
    else
        setStatus(countText());
}

// The bodies of the Camera dialog's lists, then (for a typed name) the deep-sky objects and the
// stars.
void refresh() {
    gui::IGUIEditBox* field = part<gui::IGUIEditBox>(idFindField);
    gui::IGUIListBox* list = part<gui::IGUIListBox>(idFindList);
    if (!field || !list)
        return;
    const core::stringw query = field->getText();
    results = rankNamedThings(query, skyCatalogues(), &resultNames);
    list->clear();
    for (const FindNames& names : resultNames)
        list->addItem(widenText(names.title).c_str());
    fitListToResults(list);
    // The best match is chosen at once, so that Enter flies there.
    choice = !blankQuery(query) && !results.empty() ? 0 : -1;
    showChoice();
    showStatus(query, !results.empty() && matchTitle(query, resultNames[0]) >= TitleMatch::oneTypo);
}

void goToChoice() {
    if (choice < 0 || choice >= static_cast<int>(results.size())) {
        setStatus(results.empty() ? L"No body matches: nothing to fly to"
                                  : L"Choose a body with Up and Down first");
        return;
    }
    const NamedThing thing = results[choice];
    const FindNames names = resultNames[choice];
    closeFindBox();
    SkyTarget sky;
    if (skyTargetOf(thing, names, sky)) {
        // A star or a galaxy is turned to from where the camera stands: it cannot be flown to.
        lookAtSkyThing(thing, sky);
        return;
    }
    nav.selected = thing.index;
    goToBody(thing.index);
}

} // namespace

bool findBoxOpen() {
    return panel() != nullptr;
}

void openFindBox() {
    gui::IGUIEnvironment* guienv = appContext.guienv;
    if (gui::IGUIElement* field = part<gui::IGUIElement>(idFindField)) {
        guienv->setFocus(field);
        return;
    }
    const core::rect<s32> area = panelArea();
    gui::IGUIStaticText* box =
        guienv->addStaticText(L"", area, true, false, nullptr, idFindPanel, true);
    const s32 inner = panelWidth - 6;
    gui::IGUIEditBox* field =
        guienv->addEditBox(L"", core::rect<s32>(6, 6, inner, 28), true, box, idFindField);
    field->setMax(findFieldMaxChars);
    // The skin's text colour is white, for the buttons; the field's background is white.
    field->setOverrideColor(video::SColor(255, 0, 0, 0));
    guienv->addStaticText(L"", core::rect<s32>(8, 31, inner, 47), false, false, box, idFindStatus,
                          false);
    addList(box, inner);
    guienv->setFocus(field);
    refresh();
}

void closeFindBox() {
    if (gui::IGUIElement* box = panel()) {
        appContext.guienv->removeFocus(box->getElementFromId(idFindField, false));
        box->remove();
    }
    results.clear();
    resultNames.clear();
    choice = -1;
    clickedChoice = false;
}

void runClickedFindChoice() {
    if (clickedChoice) {
        clickedChoice = false;
        goToChoice();
    }
}

void toggleFindBox() {
    if (findBoxOpen())
        closeFindBox();
    else
        openFindBox();
}

bool handleFindKey(const SEvent::SKeyInput& key) {
    switch (key.Key) {
    case KEY_ESCAPE:
        closeFindBox();
        return true;
    case KEY_RETURN:
        goToChoice();
        return true;
    case KEY_UP:
    case KEY_DOWN:
        if (!results.empty()) {
            choice = std::clamp(choice + (key.Key == KEY_DOWN ? 1 : -1), 0,
                                static_cast<int>(results.size()) - 1);
            showChoice();
        }
        return true;
    default:
        break;
    }
    gui::IGUIEditBox* field = part<gui::IGUIEditBox>(idFindField);
    if (!field)
        return false;
    appContext.guienv->setFocus(field);
    // Greek letters name stars ("α CMa"); other letters no name has.
    if (key.Char > 127 && !greekLetterName(static_cast<u32>(key.Char)))
        showHint(L"Names are written in plain letters, A to Z, or with Greek letters");
    return false;
}

void handleFindEvent(const SEvent& event) {
    switch (event.GUIEvent.EventType) {
    case gui::EGET_EDITBOX_CHANGED:
        refresh();
        break;
    case gui::EGET_LISTBOX_CHANGED:
    case gui::EGET_LISTBOX_SELECTED_AGAIN:
        if (gui::IGUIListBox* list = part<gui::IGUIListBox>(idFindList)) {
            choice = list->getSelected();
            clickedChoice = true;
        }
        break;
    default:
        break;
    }
}

const std::vector<NamedThing>& findResults() {
    return results;
}

const std::vector<FindNames>& findResultNames() {
    return resultNames;
}

int findChoice() {
    return choice;
}
