// The Find field, its list of matches and its status line.
#include "nav/FindBox.h"

#include "map/ObjectLookup.h"
#include "nav/BodyCatalog.h"
#include "nav/FindRanking.h"
#include "nav/NavCamera.h"
#include "nav/NavPanel.h"
#include "nav/NavState.h"
#include "shell/AppContext.h"

#include <algorithm>

using namespace irr;

namespace {

constexpr s32 panelWidth = 300;
constexpr s32 panelTop = 50;
constexpr s32 listRows = 8;
constexpr s32 rowHeight = 15;
// The panel keeps clear of the banner at the top right (256 wide, 10 from the edge).
constexpr s32 bannerSpace = 266 + 8;

std::vector<int> results;
int choice = -1;
// A name clicked in the list: acted on at the next frame, since the list that reports the click
// goes away with the panel.
bool clickedChoice = false;

gui::IGUIElement* panel() {
    return appContext.guienv->getRootGUIElement()->getElementFromId(idFindPanel, false);
}

template <typename T> T* part(s32 id) {
    gui::IGUIElement* box = panel();
    return box ? static_cast<T*>(box->getElementFromId(id, false)) : nullptr;
}

void setStatus(const wchar_t* text) {
    if (gui::IGUIStaticText* status = part<gui::IGUIStaticText>(idFindStatus))
        status->setText(text);
}

core::rect<s32> panelArea() {
    const s32 width = static_cast<s32>(appContext.driver->getScreenSize().Width);
    const s32 left =
        std::max(6, std::min(width / 2 - panelWidth / 2, width - bannerSpace - panelWidth));
    return core::rect<s32>(left, panelTop, left + panelWidth, panelTop + 54 + listRows * rowHeight);
}

// The list is as tall as its names, up to listRows of them, and the panel ends below it.
void fitListToResults(gui::IGUIListBox* list) {
    const s32 rows = std::clamp(static_cast<s32>(results.size()), 1, listRows);
    core::rect<s32> area = list->getRelativePosition();
    area.LowerRightCorner.Y = area.UpperLeftCorner.Y + rows * rowHeight + 4;
    list->setRelativePosition(area);
    gui::IGUIElement* box = list->getParent();
    core::rect<s32> frame = box->getRelativePosition();
    frame.LowerRightCorner.Y = frame.UpperLeftCorner.Y + area.LowerRightCorner.Y + 6;
    box->setRelativePosition(frame);
}

void showChoice() {
    if (gui::IGUIListBox* list = part<gui::IGUIListBox>(idFindList))
        list->setSelected(choice);
}

void refresh() {
    gui::IGUIEditBox* field = part<gui::IGUIEditBox>(idFindField);
    gui::IGUIListBox* list = part<gui::IGUIListBox>(idFindList);
    if (!field || !list)
        return;
    std::vector<int> findable;
    std::vector<core::stringc> titles;
    for (int i = 0; i < static_cast<int>(bodies().size()); ++i) {
        if (bodies()[i].listedPosition > 0) {
            findable.push_back(i);
            titles.push_back(bodies()[i].title);
        }
    }
    const core::stringw query = field->getText();
    results.clear();
    for (int ranked : rankTitles(query, titles))
        results.push_back(findable[ranked]);
    list->clear();
    for (int body : results)
        list->addItem(widenText(bodies()[body].title).c_str());
    fitListToResults(list);
    const bool typed = !blankQuery(query);
    choice = typed && !results.empty() ? 0 : -1;
    showChoice();
    if (!typed)
        setStatus(L"Type a name: Up and Down choose, Enter flies there");
    else if (results.empty() && query.size() >= findFieldMaxChars)
        setStatus(L"Names are at most 24 characters long");
    else if (results.empty())
        setStatus((core::stringw(L"No body matches \"") + query + L"\"").c_str());
    else
        setStatus((core::stringw(static_cast<s32>(results.size())) +
                   (results.size() == 1 ? L" body matches" : L" bodies match"))
                      .c_str());
}

void goToChoice() {
    if (choice < 0 || choice >= static_cast<int>(results.size())) {
        setStatus(results.empty() ? L"No body matches: nothing to fly to"
                                  : L"Choose a body with Up and Down first");
        return;
    }
    const int body = results[choice];
    closeFindBox();
    nav.selected = body;
    goToBody(body);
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
    guienv->addListBox(core::rect<s32>(6, 48, inner, 48 + listRows * rowHeight), box, idFindList,
                       true);
    guienv->setFocus(field);
    refresh();
}

void closeFindBox() {
    if (gui::IGUIElement* box = panel()) {
        appContext.guienv->removeFocus(box->getElementFromId(idFindField, false));
        box->remove();
    }
    results.clear();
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
    if (key.Char > 127)
        showHint(L"Body names are written in plain letters, A to Z");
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

const std::vector<int>& findResults() {
    return results;
}

int findChoice() {
    return choice;
}
