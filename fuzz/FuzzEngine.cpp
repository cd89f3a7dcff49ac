// NULL-driver engine, scratch files and the map-loading step shared by the fuzz targets.
#include "FuzzEngine.h"

#include "map/GameMap.h"
#include "map/GameObject.h"
#include "objects/GamePointcloudObject.h"
#include "shell/AppContext.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace irr;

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
    appContext.map = new GameMap();
    appContext.device = createDevice(video::EDT_NULL, core::dimension2d<u32>(800, 600));
    fetchEngineInterfaces(appContext);
    appContext.logger->setLogLevel(ELL_NONE);
}

std::string writeFuzzInput(const uint8_t* data, size_t size, const char* suffix) {
    // Memory-backed when the machine has it: rewriting a file on a disk-backed /tmp thousands of
    // times a second waits for the disk (a truncated file is flushed when it is closed).
    static const char* folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string path = std::string(folder) + "/orbivane-fuzz-" + std::to_string(getpid()) + suffix;
    FILE* file = fopen(path.c_str(), "wb");
    if (file) {
        fwrite(data, 1, size, file);
        fclose(file);
    }
    return path;
}

void resetFuzzScene() {
    delete appContext.map;
    appContext.map = new GameMap();
    appContext.smgr->clear();
    appContext.smgr->getMeshCache()->clear();
    appContext.driver->removeAllTextures();
}

namespace {

// What every load must leave behind, whatever the file held: objects numbered from 1001 in
// registration order, each with its own node when it has one, and clouds within their limits.
void checkRegistry() {
    GameMap& map = *appContext.map;
    for (s32 i = 0; i < map.getObjectCount(); ++i) {
        GameObject* object = map.getObject(i);
        if (!object || object->id != 1001 + i || object->kind < 1 || object->kind > 5)
            __builtin_trap();
        if (object->kind != 5)
            continue;
        auto* cloud = static_cast<GamePointcloudObject*>(object);
        scene::IMesh* mesh = cloud->meshNode->getMesh();
        if (!mesh || mesh->getMeshBufferCount() != 1 ||
            mesh->getMeshBuffer(0)->getVertexCount() >
                static_cast<u32>(GamePointcloudObject::maxPointCount))
            __builtin_trap();
    }
}

} // namespace

void loadFuzzMap(const uint8_t* data, size_t size) {
    ensureFuzzEngine();
    const std::string path = writeFuzzInput(data, size, ".xml");
    appContext.map->loadMap(path.c_str());
    checkRegistry();
    resetFuzzScene();
}
