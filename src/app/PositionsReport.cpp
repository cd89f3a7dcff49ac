// Loading for the positions report and its rows.
#include "app/PositionsReport.h"

#include "app/WindowlessScene.h"
#include "base/AppContext.h"
#include "clock/SimClock.h"
#include "map/GameMap.h"
#include "map/GameObject.h"
#include "motion/OrbitAnimator.h"
#include "motion/WorldLayout.h"

using namespace irr;

namespace {

core::vector3df turned(scene::ISceneNode* node, core::vector3df local) {
    node->getAbsoluteTransformation().rotateVect(local);
    return local.normalize();
}

// The true layout's rows are worked out in double from the orbits, in kilometres: a float
// position billions of kilometres out would be off by hundreds.
void printRow(FILE* out, const GameObject& object, bool trueKm, double jdTt) {
    const Vec3d p = trueKm ? layoutPositionOf(object.node, jdTt) * kmPerTrueUnit
                           : toVec3d(object.node->getAbsolutePosition());
    core::vector3df meridian, pole;
    if (object.hasSurface) {
        // The body meshes carry longitude 0 on local +X and their north pole on local -Y.
        meridian = turned(object.node, core::vector3df(1, 0, 0));
        pole = turned(object.node, core::vector3df(0, -1, 0));
    }
    fprintf(out, trueKm ? "%s,%.3f,%.3f,%.3f," : "%s,%.6f,%.6f,%.6f,", object.name.c_str(), p.X,
            p.Y, p.Z);
    fprintf(out, "%.6f,%.6f,%.6f,%.6f,%.6f,%.6f\n", meridian.X, meridian.Y, meridian.Z, pole.X,
            pole.Y, pole.Z);
}

} // namespace

int printPositions(double jdUt, FILE* out, bool trueKm) {
    if (!openWindowlessScene()) {
        fprintf(stderr, "ERROR: the engine could not be started without a window.\n");
        return 1;
    }
    simulationClock().setJdUt(jdUt);
    setWorldLayout(trueKm ? 1.0 : 0.0, Vec3d(0, 0, 0));
    appContext.smgr->getRootSceneNode()->OnAnimate(appContext.timer->getTime());
    fprintf(out, "name,x,y,z,meridian_x,meridian_y,meridian_z,pole_x,pole_y,pole_z\n");
    for (s32 i = 0; i < appContext.map->getObjectCount(); ++i) {
        const GameObject* object = appContext.map->getObject(i);
        if (object->node)
            printRow(out, *object, trueKm, simulationClock().jdTt());
    }
    fflush(out);
    resetWorldLayout();
    closeWindowlessScene();
    return 0;
}
