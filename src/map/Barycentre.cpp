// Setting up a moon and its planet about their barycentre.
#include "map/Barycentre.h"

#include "base/AppContext.h"
#include "base/Log.h"
#include "map/GameMap.h"
#include "map/GameObject.h"
#include "motion/Counterweight.h"

using namespace irr;

namespace {

// A moon heavier than its planet would make the planet the moon.
constexpr double largestShare = 0.5;

// The named body's node when it hangs on the carrier the moon circles (and no orbit of its own
// moves it); null after an error line.
scene::ISceneNode* counterweightNode(const core::stringc& body, scene::ISceneNode* moonCarrier,
                                     const core::stringc& object) {
    GameObject* found = appContext.map->findObject(body);
    scene::ISceneNode* node = found ? found->node : nullptr;
    if (!node || !moonCarrier || node->getParent() != moonCarrier->getParent() ||
        node == moonCarrier || orbitAnimatorOf(node)) {
        logMessage("ERROR: orbit of object %s: barycentre body \"%s\" is not a body on the "
                   "carrier this orbit circles; the orbit stays about that carrier!",
                   object.c_str(), body.c_str());
        return nullptr;
    }
    if (counterweightOf(node)) {
        logMessage("ERROR: orbit of object %s: barycentre body \"%s\" already stands against "
                   "another moon; the orbit stays about its carrier!",
                   object.c_str(), body.c_str());
        return nullptr;
    }
    return node;
}

} // namespace

bool standAgainstBody(const core::stringc& body, double share, scene::ISceneNode* moonCarrier,
                      OrbitSource& moon, const core::stringc& object) {
    if (!(share > 0.0 && share < largestShare)) {
        logMessage("ERROR: orbit of object %s: barycentre share %g is not a mass share between 0 "
                   "and %g; the orbit stays about its carrier!",
                   object.c_str(), share, largestShare);
        return false;
    }
    scene::ISceneNode* node = counterweightNode(body, moonCarrier, object);
    if (!node)
        return false;
    scene::ISceneNodeAnimator* standOff = new CounterweightAnimator(moon, share);
    node->addAnimator(standOff);
    standOff->drop();
    moon.scale = 1.0 - share;
    return true;
}
