// The Tours window: the list is read from the tours folder each time it opens, so that a tour
// dropped there is offered at once.
#include "viewer/ToursDialog.h"

#include "base/AppContext.h"
#include "base/Log.h"
#include "nav/CameraRig.h"
#include "nav/NavState.h"
#include "viewer/ElementIds.h"
#include "viewer/TourRun.h"
#include "viewer/ViewerState.h"

#include <algorithm>
#include <dirent.h>
#include <fstream>
#include <vector>

using namespace irr;

namespace {

const char* const toursFolder = "tours";

std::vector<std::string> tourFiles; // the listed tours, in the list's order

std::vector<std::string> shippedTours() {
    std::vector<std::string> files;
    if (DIR* folder = opendir(toursFolder)) {
        while (const dirent* entry = readdir(folder)) {
            const std::string name = entry->d_name;
            if (name.size() > 5 && name.compare(name.size() - 5, 5, ".tour") == 0)
                files.push_back(std::string(toursFolder) + "/" + name);
        }
        closedir(folder);
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string firstLines(const std::string& file) {
    std::ifstream in(file);
    std::string text, line;
    for (int n = 0; n < 20 && std::getline(in, line); ++n)
        text += line + "\n";
    return text;
}

void closeWindow(gui::IGUIElement* window) {
    tourFiles.clear();
    window->remove();
    viewerState.dialogOpen = false;
}

void playChosen(gui::IGUIElement* window) {
    auto* list = static_cast<gui::IGUIListBox*>(window->getElementFromId(idToursList, true));
    const s32 chosen = list ? list->getSelected() : -1;
    const std::string file =
        chosen >= 0 && chosen < static_cast<s32>(tourFiles.size()) ? tourFiles[chosen] : "";
    closeWindow(window);
    double seconds = 0.0;
    if (!file.empty() && startTour(file, seconds))
        return;
    showHint(file.empty() ? L"Choose a tour to play" : L"The tour cannot be played: see the log");
}

} // namespace

std::string tourTitle(const std::string& text, const std::string& fallback) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos)
            continue;
        if (line[first] != '#')
            break;
        const size_t from = line.find_first_not_of(" \t#", first);
        const size_t colon = line.find(':', first);
        if (from == std::string::npos || colon == std::string::npos || colon <= from)
            break;
        return line.substr(from, colon - from);
    }
    return fallback;
}

void openToursDialog() {
    leaveMouseLook(); // the list needs the mouse
    gui::IGUIEnvironment* guienv = appContext.guienv;
    const s32 x = appContext.width / 2 - 200, y = appContext.height / 2 - 150;
    gui::IGUIWindow* window = guienv->addWindow(core::rect<s32>(x, y, x + 400, y + 300), true,
                                                L"Tours", nullptr, idToursWindow);
    window->getCloseButton()->remove();
    gui::IGUIListBox* list =
        guienv->addListBox(core::rect<s32>(20, 35, 380, 240), window, idToursList, true);
    tourFiles = shippedTours();
    for (const std::string& file : tourFiles) {
        const std::string name = file.substr(file.rfind('/') + 1);
        const core::stringw title(tourTitle(firstLines(file), name).c_str());
        list->addItem(title.c_str());
    }
    if (tourFiles.empty())
        logMessage("ERROR: No tour in the folder \"%s\" of the data folder.", toursFolder);
    else
        list->setSelected(0);
    guienv->addButton(core::rect<s32>(200, 255, 280, 280), window, idDialogConfirm, L"Play");
    guienv->addButton(core::rect<s32>(300, 255, 380, 280), window, idDialogCancel, L"Cancel");
    viewerState.dialogOpen = true;
}

void handleToursEvent(const SEvent& event) {
    gui::IGUIElement* caller = event.GUIEvent.Caller;
    gui::IGUIElement* window = caller->getParent();
    if (event.GUIEvent.EventType == gui::EGET_LISTBOX_SELECTED_AGAIN) {
        playChosen(window);
        return;
    }
    if (event.GUIEvent.EventType != gui::EGET_BUTTON_CLICKED)
        return;
    if (caller->getID() == idDialogConfirm)
        playChosen(window);
    else
        closeWindow(window);
}
