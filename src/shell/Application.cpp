// Start-up and shutdown order of the program.
#include "shell/Application.h"

#include "map/GameMap.h"
#include "shell/AppContext.h"
#include "shell/ConfigFile.h"
#include "shell/EngineDevice.h"
#include "shell/GameEventReceiver.h"
#include "shell/LoadingHeap.h"
#include "shell/MainLoop.h"
#include "viewer/Viewer.h"

#include <cstdio>

void shutDownApplication(AppContext& context) {
    releaseDescriptions();
    delete context.map;
    context.map = nullptr;
    // The engine may still log while it closes; it must not reach a deleted receiver.
    if (context.device)
        context.device->setEventReceiver(nullptr);
    delete context.eventReceiver;
    context.eventReceiver = nullptr;
    if (context.device) {
        // The logger dies with the device: later lines must go to the console again.
        context.logger = nullptr;
        context.device->closeDevice();
        context.device->drop();
        context.device = nullptr;
    }
}

bool startApplication(AppContext& context) {
    // Log lines must reach a log file as they happen, not when a buffer fills or never on a crash.
    setvbuf(stdout, nullptr, _IOLBF, 0);
    initAppContext(context);
    readConfigFile("config.dat", context);
    context.eventReceiver = new GameEventReceiver();
    context.map = new GameMap();
    installXErrorHandler();
    if (!createEngineDevice(context)) {
        fprintf(stderr, "ERROR: Orbivane could not start: no renderer could open a window.\n");
        shutDownApplication(context);
        return false;
    }
    beginLoadingHeap();
    buildViewer();
    endLoadingHeap();
    return true;
}

int runApplication() {
    if (!startApplication(appContext))
        return 1;
    runMainLoop(appContext, updateFrame);
    shutDownApplication(appContext);
    return 0;
}
