// Loading of the run-time folder for the content tests.
#include "content/ContentFixture.h"

#include "base/AppContext.h"
#include "clock/PathWorker.h"
#include "clock/SimClock.h"
#include "map/GameMap.h"
#include "map/GameObject.h"
#include "map/SceneMapFiles.h"
#include "scene/MapLoader.h"

#include <cmath>

using namespace irr;

std::unique_ptr<TestEngine> ContentTest::engine;
std::string ContentTest::previousDir;
std::string ContentTest::loadLog;
MapDescriptions* ContentTest::descriptions = nullptr;

void ContentTest::SetUpTestSuite() {
    engine = std::make_unique<TestEngine>();
    // The comets and asteroids stand on their two-body places while their paths grow, as in the
    // window: most of these tests visit 3000 BC and AD 3000 for the planets, and growing every
    // small body's path 5000 years for them would take minutes. The tests of the small bodies'
    // places ask for the grown paths themselves.
    setPathsInBackground(true);
    previousDir = appContext.fileSystem->getWorkingDirectory().c_str();
    std::string runtime = std::string(ORBIVANE_BINARY_DIR) + "/runtime";
    descriptions = new MapDescriptions();
    loadLog = TestEngine::captureLog([&] {
        appContext.fileSystem->changeWorkingDirectoryTo(runtime.c_str());
        appContext.fileSystem->addFileArchive("data.dat", true, false);
        for (const char* file : sceneMapFiles)
            loadMap(*appContext.map, file);
        descriptions->loadDescriptions("maps/_descriptions.xml");
    });
}

void ContentTest::TearDownTestSuite() {
    stopPathWorker();
    setPathsInBackground(false);
    delete descriptions;
    descriptions = nullptr;
    appContext.fileSystem->changeWorkingDirectoryTo(previousDir.c_str());
    engine.reset();
}

GameObject* ContentTest::object(const char* name) {
    for (s32 i = 0; i < appContext.map->getObjectCount(); ++i)
        if (appContext.map->getObject(i)->name == name)
            return appContext.map->getObject(i);
    return nullptr;
}

scene::ISceneNode* ContentTest::node(const char* name) {
    GameObject* found = object(name);
    return found ? found->node : nullptr;
}

void ContentTest::animateTo(double jd) {
    simulationClock().setJdUt(jd);
    appContext.smgr->getRootSceneNode()->OnAnimate(0);
}

core::vector3df ContentTest::position(const char* name) {
    scene::ISceneNode* found = node(name);
    return found ? found->getAbsolutePosition() : core::vector3df();
}

core::vector3df ContentTest::direction(const char* name, const core::vector3df& local) {
    core::vector3df v = local;
    scene::ISceneNode* found = node(name);
    if (found)
        found->getAbsoluteTransformation().rotateVect(v);
    return v.normalize();
}

core::vector3df ContentTest::spinPole(const char* name, double at, double dt) {
    const core::vector3df axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    core::vector3df before[3], after[3];
    animateTo(at);
    for (int i = 0; i < 3; ++i)
        before[i] = direction(name, axes[i]);
    animateTo(at + dt);
    for (int i = 0; i < 3; ++i)
        after[i] = direction(name, axes[i]);
    // Turn = after * before^T; its antisymmetric part gives the axis of a right-handed turn of
    // the coordinates, which the left-handed scene shows as clockwise: the pole is its opposite.
    auto turn = [&](int r, int c) {
        f32 sum = 0;
        for (int k = 0; k < 3; ++k)
            sum += (&after[k].X)[r] * (&before[k].X)[c];
        return sum;
    };
    core::vector3df axis(turn(2, 1) - turn(1, 2), turn(0, 2) - turn(2, 0), turn(1, 0) - turn(0, 1));
    return -axis.normalize();
}

core::vector3df ContentTest::surfacePoint(const char* name, f32 u, f32 v) {
    auto* meshNode = static_cast<scene::IAnimatedMeshSceneNode*>(node(name));
    scene::IMeshBuffer* buffer = meshNode->getMesh()->getMesh(0)->getMeshBuffer(0);
    auto* vertices = static_cast<video::S3DVertex*>(buffer->getVertices());
    u32 best = 0;
    for (u32 i = 1; i < buffer->getVertexCount(); ++i)
        if (vertices[i].TCoords.getDistanceFrom(core::vector2df(u, v)) <
            vertices[best].TCoords.getDistanceFrom(core::vector2df(u, v)))
            best = i;
    core::vector3df p = vertices[best].Pos;
    meshNode->getAbsoluteTransformation().transformVect(p);
    return p;
}

double eclipticLongitude(const core::vector3df& v) {
    double degrees = std::atan2(v.Z, v.X) * 180.0 / M_PI;
    return degrees < 0 ? degrees + 360.0 : degrees;
}

double angleDifference(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0)
        d -= 360.0;
    if (d < -180.0)
        d += 360.0;
    return d;
}

PathsGrownAtOnce::PathsGrownAtOnce() {
    stopPathWorker();
    setPathsInBackground(false);
}

PathsGrownAtOnce::~PathsGrownAtOnce() {
    setPathsInBackground(true);
}
