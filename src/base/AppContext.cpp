// The global application record and its defaults.
#include "base/AppContext.h"

AppContext appContext;

void initAppContext(AppContext& context) {
    context = AppContext{};
    context.bitsPerPixel = 32;
    context.width = 800;
    context.height = 600;
    context.driverType = irr::video::EDT_OPENGL;
    context.fullscreen = false;
    context.antialias = false;
    context.vsync = true;
    context.clearZBuffer = true;
    context.clearBackBuffer = true;
    context.clearColor = irr::video::SColor(255, 100, 120, 150);
    context.backgroundRendering = false;
    context.screenshotQuality = 100;
    context.maxFps = defaultMaxFps;
    context.shadows = true;
    context.lightTime = true;
    context.view = RememberedView();
}

void fetchEngineInterfaces(AppContext& context) {
    irr::IrrlichtDevice* device = context.device;
    context.smgr = device->getSceneManager();
    context.collisionManager = context.smgr->getSceneCollisionManager();
    context.meshManipulator = context.smgr->getMeshManipulator();
    context.driver = device->getVideoDriver();
    context.logger = device->getLogger();
    context.timer = device->getTimer();
    context.guienv = device->getGUIEnvironment();
    context.fileSystem = device->getFileSystem();
    context.osOperator = device->getOSOperator();
    context.cursorControl = device->getCursorControl();
    context.skin = context.guienv->getSkin();
}
