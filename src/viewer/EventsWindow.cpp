// The Events window: its controls, the search behind it and the choice of an event.
#include "viewer/EventsWindow.h"

#include "base/AppContext.h"
#include "clock/SimClock.h"
#include "events/EventFinder.h"
#include "events/EventSearch.h"
#include "events/EventViewing.h"
#include "map/ObjectLookup.h"
#include "viewer/ElementIds.h"
#include "viewer/EventWatch.h"
#include "viewer/SceneEventSources.h"
#include "viewer/ViewerState.h"

#include <algorithm>

using namespace irr;

namespace {

// A frame's share of the search: the window keeps answering keys and clicks.
constexpr u32 searchBudgetMs = 15;
constexpr s32 windowWidth = 600, windowHeight = 400;

EventSearch search;
int filterIndex = 0;
size_t listedCount = 0;
// The event chosen in the list, kept by value: the list is rebuilt as the search finds more.
bool haveChoice = false;
Event chosen;

gui::IGUIElement* window() {
    return appContext.guienv->getRootGUIElement()->getElementFromId(idEventsWindow, true);
}

template <typename T> T* part(s32 id) {
    gui::IGUIElement* box = window();
    return box ? static_cast<T*>(box->getElementFromId(id, false)) : nullptr;
}

core::stringw rowText(const Event& event) {
    return eventMomentText(event) + L"   " + widenText(describeEvent(event).c_str());
}

// The row of the chosen event, or of the first event from the date shown on when none was
// chosen yet; -1 with no events.
int rowToChoose() {
    const std::vector<Event>& events = search.events();
    for (size_t i = 0; haveChoice && i < events.size(); ++i)
        if (sameEvent(events[i], chosen))
            return static_cast<int>(i);
    const double around = search.aroundUt();
    for (size_t i = 0; i < events.size(); ++i)
        if (universalOfTerrestrial(events[i].jdTt) >= around)
            return static_cast<int>(i);
    return events.empty() ? -1 : static_cast<int>(events.size()) - 1;
}

core::stringw spanText() {
    Event from, to;
    from.jdTt = terrestrialOfUniversal(search.fromUt());
    to.jdTt = terrestrialOfUniversal(search.toUt());
    return eventMomentText(from).subString(0, 11) + L" to " + eventMomentText(to).subString(0, 11);
}

void showStatus() {
    gui::IGUIElement* status = part<gui::IGUIElement>(idEventsStatus);
    if (!status)
        return;
    core::stringw text;
    const size_t count = search.events().size();
    if (!search.done())
        text = core::stringw(L"Searching ") + spanText() + L": " +
               core::stringw(static_cast<s32>(search.progress() * 100.0)) + L"% ...";
    else if (count == 0)
        text = core::stringw(L"None from ") + spanText();
    else
        text = core::stringw(static_cast<s32>(count)) + (count == 1 ? L" event" : L" events") +
               L" from " + spanText() + L" (local time). Enter or Watch shows the chosen one.";
    status->setText(text.c_str());
}

void relist() {
    gui::IGUIListBox* list = part<gui::IGUIListBox>(idEventsList);
    if (!list)
        return;
    const std::vector<Event>& events = search.events();
    list->clear();
    for (const Event& event : events)
        list->addItem(rowText(event).c_str());
    listedCount = events.size();
    const int row = rowToChoose();
    list->setSelected(row);
    if (row >= 0) {
        chosen = events[row];
        haveChoice = true;
    }
}

void startSearch() {
    search.start(simulationClock().jdUt(), eventFilters()[filterIndex],
                 appContext.map ? eventSourcesOfMap(*appContext.map) : EventSources());
    haveChoice = false;
    listedCount = 0;
    relist();
    showStatus();
}

void closeWindow() {
    if (gui::IGUIElement* box = window())
        box->remove();
    viewerState.dialogOpen = false;
}

void watchChosen() {
    gui::IGUIListBox* list = part<gui::IGUIListBox>(idEventsList);
    const int row = list ? list->getSelected() : -1;
    if (row < 0 || row >= static_cast<int>(search.events().size()))
        return;
    const Event event = search.events()[row];
    closeWindow();
    watchEvent(event);
}

void addFilterCombo(gui::IGUIElement* box, s32 width) {
    gui::IGUIComboBox* combo = appContext.guienv->addComboBox(
        core::rect<s32>(15, 30, width - 15, 50), box, idEventsFilter);
    for (int i = 0; i < eventFilterCount(); ++i)
        combo->addItem(widenText(eventFilters()[i].name).c_str());
    combo->setSelected(filterIndex);
}

} // namespace

void openEventsWindow() {
    gui::IGUIEnvironment* guienv = appContext.guienv;
    // Between the button bar and the read-outs at the bottom, so that the buttons stay in sight;
    // a small window gets a shorter list.
    constexpr s32 belowButtons = 50, aboveReadouts = 44;
    const s32 height =
        std::max(200, std::min(windowHeight, appContext.height - belowButtons - aboveReadouts));
    // Between the side columns of buttons (36 pixels and a little room each).
    const s32 width = std::max(400, std::min(windowWidth, appContext.width - 2 * 42));
    const s32 x = appContext.width / 2 - width / 2;
    const s32 y = std::max(std::min(belowButtons, appContext.height - height),
                           appContext.height / 2 - height / 2);
    gui::IGUIWindow* box = guienv->addWindow(core::rect<s32>(x, y, x + width, y + height), true,
                                             L"Events", nullptr, idEventsWindow);
    box->getCloseButton()->remove();
    addFilterCombo(box, width);
    guienv->addStaticText(L"", core::rect<s32>(15, 56, width - 15, 72), false, false, box,
                          idEventsStatus, false);
    gui::IGUIListBox* list = guienv->addListBox(core::rect<s32>(15, 76, width - 15, height - 45),
                                                box, idEventsList, true);
    list->setAutoScrollEnabled(true);
    guienv->addButton(core::rect<s32>(width - 195, height - 35, width - 115, height - 10), box,
                      idDialogConfirm, L"Watch");
    guienv->addButton(core::rect<s32>(width - 95, height - 35, width - 15, height - 10), box,
                      idDialogCancel, L"Close");
    guienv->setFocus(list);
    viewerState.dialogOpen = true;
    startSearch();
}

void handleEventsWindowEvent(const SEvent& event) {
    const s32 id = event.GUIEvent.Caller->getID();
    switch (event.GUIEvent.EventType) {
    case gui::EGET_COMBO_BOX_CHANGED:
        if (gui::IGUIComboBox* combo = part<gui::IGUIComboBox>(idEventsFilter)) {
            filterIndex = std::clamp(combo->getSelected(), 0, eventFilterCount() - 1);
            startSearch();
        }
        break;
    case gui::EGET_LISTBOX_CHANGED:
        if (gui::IGUIListBox* list = part<gui::IGUIListBox>(idEventsList)) {
            const int row = list->getSelected();
            haveChoice = row >= 0 && row < static_cast<int>(search.events().size());
            if (haveChoice)
                chosen = search.events()[row];
        }
        break;
    case gui::EGET_LISTBOX_SELECTED_AGAIN:
        watchChosen();
        break;
    case gui::EGET_BUTTON_CLICKED:
        if (id == idDialogConfirm)
            watchChosen();
        else if (id == idDialogCancel)
            closeWindow();
        break;
    default:
        break;
    }
}

namespace {

// The filter's drop-down, drawn in the skin's translucent colours, would show the list through
// it: an opaque plate stands behind it while it is open. Known by address only, never read
// unless still a child of the combo box.
gui::IGUIElement* dropDownPlate = nullptr;

void backDropDown() {
    auto* combo = part<gui::IGUIComboBox>(idEventsFilter);
    if (!combo)
        return;
    gui::IGUIElement *dropDown = nullptr, *plate = nullptr;
    for (gui::IGUIElement* child : combo->getChildren()) {
        if (child->getType() == gui::EGUIET_LIST_BOX)
            dropDown = child;
        if (child == dropDownPlate)
            plate = child;
    }
    if (!dropDown) {
        if (plate)
            plate->remove();
        dropDownPlate = nullptr;
        return;
    }
    if (!plate) {
        gui::IGUIStaticText* text = appContext.guienv->addStaticText(
            L"", dropDown->getRelativePosition(), false, false, combo, -1, true);
        text->setBackgroundColor(video::SColor(255, 12, 30, 52));
        text->setNotClipped(true);
        plate = dropDownPlate = text;
    }
    plate->setRelativePosition(dropDown->getRelativePosition());
    combo->bringToFront(dropDown);
}

} // namespace

void updateEventsWindow() {
    if (window())
        backDropDown();
    if (!window() || search.done())
        return;
    ITimer* timer = appContext.timer;
    const u32 start = timer->getRealTime();
    while (search.step() && timer->getRealTime() - start < searchBudgetMs) {
    }
    if (search.events().size() != listedCount)
        relist();
    showStatus();
}

bool eventsSearching() {
    return window() && !search.done();
}

int eventsListed() {
    return static_cast<int>(listedCount);
}

int chosenEventRow() {
    gui::IGUIListBox* list = part<gui::IGUIListBox>(idEventsList);
    return list ? list->getSelected() : -1;
}
