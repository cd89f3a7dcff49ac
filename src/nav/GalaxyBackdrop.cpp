// Hiding and showing the inside view's sky for the galaxy view.
#include "nav/GalaxyBackdrop.h"

#include "base/AppContext.h"
#include "objects/StarSky.h"

using namespace irr;

namespace {

// The clearing in force before the backdrop was hidden, put back when it is shown.
struct SavedClearing {
    bool saved = false;
    bool clearBackBuffer = true;
    video::SColor clearColor;
};
SavedClearing savedClearing;

core::array<scene::ISceneNode*> backdropNodes() {
    core::array<scene::ISceneNode*> nodes;
    appContext.smgr->getSceneNodesFromType(scene::ESNT_SKY_BOX, nodes);
    appContext.smgr->getSceneNodesFromType(scene::ESNT_SKY_DOME, nodes);
    appContext.smgr->getSceneNodesFromType(starSkyNodeType, nodes);
    return nodes;
}

void clearToBlack() {
    if (!savedClearing.saved)
        savedClearing = {true, appContext.clearBackBuffer, appContext.clearColor};
    appContext.clearBackBuffer = true;
    appContext.clearColor = video::SColor(255, 0, 0, 0);
}

void restoreClearing() {
    if (!savedClearing.saved)
        return;
    appContext.clearBackBuffer = savedClearing.clearBackBuffer;
    appContext.clearColor = savedClearing.clearColor;
    savedClearing = SavedClearing();
}

} // namespace

void showInsideBackdrop(bool shown) {
    if (!appContext.smgr)
        return;
    const core::array<scene::ISceneNode*> nodes = backdropNodes();
    for (u32 i = 0; i < nodes.size(); ++i)
        nodes[i]->setVisible(shown);
    if (shown)
        restoreClearing();
    else if (nodes.size() > 0) // a scene without a sky keeps its own clearing
        clearToBlack();
}

void forgetInsideBackdrop() {
    savedClearing = SavedClearing();
}
