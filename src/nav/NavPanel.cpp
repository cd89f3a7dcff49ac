// The galaxy view's hint and where the interface lies.
#include "nav/NavPanel.h"

#include "base/AppContext.h"
#include "nav/NavState.h"

using namespace irr;

void showGalaxyViewHint() {
    showHint(L"This acts on the solar system: press Galaxy to go back there first");
}

bool interfaceAt(const core::position2d<s32>& point) {
    gui::IGUIElement* root = appContext.guienv->getRootGUIElement();
    gui::IGUIElement* hit = root->getElementFromPoint(point);
    return hit && hit != root;
}

namespace {

void addArea(gui::IGUIElement* element, std::vector<core::rect<s32>>& areas) {
    if (!element->isVisible() || element->getID() == idNavOverlay ||
        element->getType() == gui::EGUIET_IN_OUT_FADER)
        return;
    // A modal dialog's screen spans the window but covers only where its dialog stands: the
    // labels elsewhere stay.
    if (element->getType() == gui::EGUIET_MODAL_SCREEN) {
        for (gui::IGUIElement* child : element->getChildren())
            addArea(child, areas);
        return;
    }
    areas.push_back(element->getAbsolutePosition());
}

} // namespace

std::vector<core::rect<s32>> interfaceAreas() {
    std::vector<core::rect<s32>> areas;
    for (gui::IGUIElement* element : appContext.guienv->getRootGUIElement()->getChildren())
        addArea(element, areas);
    return areas;
}
