// Collecting the finder's orbits from the scene's orbit animators.
#include "viewer/SceneEventSources.h"

#include "map/GameMap.h"
#include "map/GameObject.h"
#include "motion/CometGlow.h"
#include "motion/OrbitAnimator.h"

using namespace irr;

namespace {

const char* const galileanMoons[] = {"Io", "Europa", "Ganymede", "Callisto"};

} // namespace

EventSources eventSourcesOfMap(const GameMap& map) {
    EventSources sources;
    for (s32 i = 0; i < map.getObjectCount(); ++i) {
        const GameObject* object = map.getObject(i);
        const OrbitAnimator* orbit =
            object->node ? orbitAnimatorOf(object->node->getParent()) : nullptr;
        if (!orbit)
            continue;
        const OrbitSource& s = orbit->source;
        for (const char* moon : galileanMoons)
            if (object->name == moon && !s.fromEphemeris)
                sources.galileanMoons.push_back({moon, s.theory, s.theoryMoon, s.elements});
        if (carriesComet(object->node) && !s.fromEphemeris) {
            CometOrbit comet{object->name.c_str(), {s.elements}};
            comet.sets.insert(comet.sets.end(), s.laterElements.begin(), s.laterElements.end());
            sources.comets.push_back(comet);
        }
    }
    return sources;
}
