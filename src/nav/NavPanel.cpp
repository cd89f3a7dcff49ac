// The galaxy view's hint and the interface hit test.
#include "nav/NavPanel.h"

#include "nav/NavState.h"
#include "shell/AppContext.h"

using namespace irr;

void showGalaxyViewHint() {
    showHint(L"This acts on the solar system: press Galaxy to go back there first");
}

bool interfaceAt(const core::position2d<s32>& point) {
    gui::IGUIElement* root = appContext.guienv->getRootGUIElement();
    gui::IGUIElement* hit = root->getElementFromPoint(point);
    return hit && hit != root;
}
