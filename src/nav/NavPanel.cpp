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

std::vector<core::rect<s32>> interfaceAreas() {
    std::vector<core::rect<s32>> areas;
    for (gui::IGUIElement* element : appContext.guienv->getRootGUIElement()->getChildren())
        if (element->isVisible() && element->getID() != idNavOverlay &&
            element->getType() != gui::EGUIET_IN_OUT_FADER)
            areas.push_back(element->getAbsolutePosition());
    return areas;
}
