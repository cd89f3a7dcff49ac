// The main loop and one pass of it.
#include "shell/MainLoop.h"

#include "viewer/Viewer.h"

bool runLoopPass(AppContext& context, bool windowActive, FrameUpdate update) {
    if (!windowActive && !context.backgroundRendering) {
        // Nothing is drawn or updated; yielding keeps an idle program off the processor.
        context.device->yield();
        return true;
    }
    context.driver->beginScene(context.clearBackBuffer, context.clearZBuffer, context.clearColor);
    if (!update())
        return false;
    context.smgr->drawAll();
    context.guienv->drawAll();
    // The drawn frame is complete but not yet shown: the moment to capture it.
    finishFrame();
    context.driver->endScene();
    return true;
}

void runMainLoop(AppContext& context, FrameUpdate update) {
    while (context.device->run()) {
        if (!runLoopPass(context, context.device->isWindowActive(), update))
            break;
    }
}
