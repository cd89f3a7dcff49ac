// Starting and stopping the windowless engine and loading the maps into it.
#include "app/WindowlessScene.h"

#include "base/AppContext.h"
#include "base/EngineAdaptation.h"
#include "base/Log.h"
#include "base/StandardErrorLog.h"
#include "map/GameMap.h"
#include "map/SceneMapFiles.h"
#include "scene/MapLoader.h"
#include "scene/StoredBodies.h"

using namespace irr;

namespace {

// The engine keeps the receiver for as long as it runs.
EngineLogToStandardError receiver;

} // namespace

bool openWindowlessScene() {
    SIrrlichtCreationParameters parameters;
    parameters.DriverType = video::EDT_NULL;
    parameters.EventReceiver = &receiver;
    initAppContext(appContext);
    appContext.device = createDeviceEx(parameters);
    if (!appContext.device)
        return false;
    fetchEngineInterfaces(appContext);
    appContext.map = new GameMap();
    if (!mountZipArchive(appContext.fileSystem, "data.dat"))
        logMessage("ERROR: Media archive \"data.dat\" could not be opened.");
    for (const char* file : sceneMapFiles)
        loadMap(*appContext.map, file);
    loadStoredBodies(*appContext.map);
    return true;
}

void closeWindowlessScene() {
    delete appContext.map;
    appContext.map = nullptr;
    appContext.logger = nullptr;
    if (appContext.device)
        appContext.device->drop();
    appContext.device = nullptr;
}
