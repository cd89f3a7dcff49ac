// NULL-driver engine and scratch files for the fuzz targets.
#include "FuzzEngine.h"

#include "map/GameMap.h"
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
}

std::string writeFuzzInput(const uint8_t* data, size_t size, const char* suffix) {
    std::string path = "/tmp/orbivane-fuzz-" + std::to_string(getpid()) + suffix;
    FILE* file = fopen(path.c_str(), "wb");
    if (file) {
        fwrite(data, 1, size, file);
        fclose(file);
    }
    return path;
}
