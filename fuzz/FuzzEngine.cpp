// NULL-driver engine, the input file and the map-loading step shared by the fuzz targets.
#include "FuzzEngine.h"
#include "FuzzInputArchive.h"

#include "base/AppContext.h"
#include "map/GameMap.h"
#include "map/GameObject.h"
#include "objects/GamePointcloudObject.h"
#include "scene/MapLoader.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace irr;

namespace {

FuzzInputArchive* inputArchive;

} // namespace

// Small enough that no input builds more than a few hundred points and a few hundred nodes,
// large enough that every limit is reached by inputs the mutators make. Generating millions of
// points or thousands of volumes tests the generator, not the reader, and took seconds per input;
// even 3,000 points a map were a sixth of the work of an average input.
const SceneLimits fuzzSceneLimits = {16, 300, 200, 8, 8};

void silenceStdout() {
    int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
        fflush(stdout);
        dup2(null, STDOUT_FILENO);
        close(null);
    }
}

void ensureFuzzEngine() {
    if (appContext.device)
        return;
    initAppContext(appContext);
    appContext.map = new GameMap(fuzzSceneLimits);
    appContext.device = createDevice(video::EDT_NULL, core::dimension2d<u32>(800, 600));
    fetchEngineInterfaces(appContext);
    appContext.logger->setLogLevel(ELL_NONE);
    inputArchive = new FuzzInputArchive(appContext.fileSystem);
    appContext.fileSystem->addFileArchive(inputArchive);
}

const char* serveFuzzInput(const uint8_t* data, size_t size, const char* name) {
    ensureFuzzEngine();
    inputArchive->serve(name, data, size);
    return name;
}

void resetFuzzScene() {
    delete appContext.map;
    appContext.map = new GameMap(fuzzSceneLimits);
    appContext.smgr->clear();
    appContext.smgr->getMeshCache()->clear();
    appContext.driver->removeAllTextures();
}

namespace {

// What every load must leave behind, whatever the file held: objects numbered from 1001 in
// registration order, no more than the registry's limit, and clouds within their limits: points
// of one cloud and of all, billboards and volumes (the cloud node's children, with the objects
// that name the cloud as their parent).
void checkRegistry() {
    GameMap& map = *appContext.map;
    const SceneLimits& limits = map.limits;
    if (map.getObjectCount() > limits.objects)
        __builtin_trap();
    s64 points = 0;
    for (s32 i = 0; i < map.getObjectCount(); ++i) {
        GameObject* object = map.getObject(i);
        // Kinds 1 to 6: lights, billboards, meshes, sky boxes, point clouds, star catalogues.
        if (!object || object->id != 1001 + i || object->kind < 1 || object->kind > 6)
            __builtin_trap();
        if (object->kind != 5)
            continue;
        auto* cloud = static_cast<GamePointcloudObject*>(object);
        scene::IMesh* mesh = cloud->meshNode->getMesh();
        if (!mesh || mesh->getMeshBufferCount() != 1)
            __builtin_trap();
        const u32 count = mesh->getMeshBuffer(0)->getVertexCount();
        points += count;
        if (count > static_cast<u32>(limits.cloudPoints) ||
            cloud->meshNode->getChildren().size() >
                static_cast<u32>(limits.cloudBillboards + limits.cloudVolumes +
                                 map.getObjectCount()))
            __builtin_trap();
    }
    if (points > limits.scenePoints)
        __builtin_trap();
}

} // namespace

void readFuzzMap(const uint8_t* data, size_t size, const char* name) {
    loadMap(*appContext.map, serveFuzzInput(data, size, name));
    checkRegistry();
}

void loadFuzzMap(const uint8_t* data, size_t size) {
    readFuzzMap(data, size, "fuzz-input.xml");
    resetFuzzScene();
}
