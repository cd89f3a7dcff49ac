// The exit fade, the label switch and the constellation switch.
#include "viewer/ViewerCommands.h"

#include "base/AppContext.h"
#include "nav/NavState.h"
#include "nav/WorldFrame.h"
#include "objects/StarSky.h"
#include "viewer/ViewerState.h"

using namespace irr;

void beginExit() {
    if (viewerState.fader) {
        viewerState.fader->setVisible(true);
        viewerState.fader->fadeOut(1000);
    }
    viewerState.exitRequested = true;
}

void toggleLabels() {
    nav.labelsVisible = !nav.labelsVisible;
    setLabelsVisible(appContext.smgr->getRootSceneNode(), nav.labelsVisible);
}

void toggleTrueLayout() {
    chooseTrueLayout(!trueLayoutChosen(), true);
}

void toggleConstellations() {
    showConstellations(!constellationsShown());
}

void setLabelsVisible(scene::ISceneNode* node, bool visible) {
    if (!node)
        return;
    if (node->getType() == scene::ESNT_TEXT)
        node->setVisible(visible);
    const core::list<scene::ISceneNode*>& children = node->getChildren();
    for (core::list<scene::ISceneNode*>::ConstIterator it = children.begin(); it != children.end();
         ++it)
        setLabelsVisible(*it, visible);
}
