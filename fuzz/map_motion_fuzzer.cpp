// Fuzzes the "orbit" and "spin" elements and the motion they give: the input is the inside of a
// billboard that has a parent, read by the real map loader (with fuzz/map_motion.dict). Every
// animator attached must come from values the checks passed; each then moves its node at both
// ends of the clock's range, where the elements have drifted furthest.
#include "FuzzEngine.h"

#include "base/AppContext.h"
#include "clock/SimClock.h"
#include "map/GameMap.h"
#include "map/GameObject.h"
#include "motion/OrbitAnimator.h"
#include "motion/SpinAnimator.h"

#include <string>

using namespace irr;

namespace {

const std::string before = "<map><light><object><name value=\"Sun\"/></object></light>"
                           "<billboard><object><name value=\"Body\"/><parent value=\"Sun\"/>"
                           "</object>";
const std::string after = "</billboard></map>";

// An orbit or a spin is only attached when its reader's checks passed.
void checkAnimator(scene::ISceneNodeAnimator* animator) {
    if (auto* orbit = dynamic_cast<OrbitAnimator*>(animator)) {
        const OrbitSource& source = orbit->source;
        if (!(source.sceneRadius > 0.0) || !(source.meanDistance > 0.0) ||
            (!source.fromEphemeris && !checkElements(source.elements).empty()))
            __builtin_trap();
    } else if (auto* spin = dynamic_cast<SpinAnimator*>(animator)) {
        if (!checkRotation(spin->model).empty())
            __builtin_trap();
    }
}

void moveAtClockEdges() {
    for (double jd : {SimClock::firstJd, SimClock::lastJd}) {
        simulationClock().setJdUt(jd);
        for (s32 i = 0; i < appContext.map->getObjectCount(); ++i) {
            scene::ISceneNode* node = appContext.map->getObject(i)->node;
            if (!node)
                continue;
            for (scene::ISceneNodeAnimator* animator : node->getAnimators()) {
                checkAnimator(animator);
                animator->animateNode(node, 0);
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceStdout();
    ensureFuzzEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text =
        before + std::string(reinterpret_cast<const char*>(data), size) + after;
    readFuzzMap(reinterpret_cast<const uint8_t*>(text.data()), text.size(), "motion.xml");
    moveAtClockEdges();
    resetFuzzScene();
    return 0;
}
