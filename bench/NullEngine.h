// The global application record filled as start-up fills it, with a NULL device, for benchmarks.
#pragma once

#include "base/AppContext.h"
#include "map/GameMap.h"

class NullEngine {
  public:
    NullEngine() {
        initAppContext(appContext);
        appContext.map = new GameMap();
        appContext.device =
            irr::createDevice(irr::video::EDT_NULL, irr::core::dimension2d<irr::u32>(800, 600));
        fetchEngineInterfaces(appContext);
        appContext.logger->setLogLevel(irr::ELL_NONE);
    }
    ~NullEngine() {
        delete appContext.map;
        appContext.logger = nullptr;
        appContext.device->closeDevice();
        appContext.device->drop();
        initAppContext(appContext);
    }
    NullEngine(const NullEngine&) = delete;
    NullEngine& operator=(const NullEngine&) = delete;
};
