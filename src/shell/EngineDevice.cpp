// Device creation. This file and the few calls it wraps are where 1.8.5's createDevice signature
// (no SDK version text, unsigned window size) differs from the one the program was designed on.
#include "shell/EngineDevice.h"

#include "shell/GameEventReceiver.h"
#include "shell/Log.h"

#include <X11/Xlib.h>
#include <cstdio>

using namespace irr;

namespace {

int logXError(Display* display, XErrorEvent* error) {
    char text[256] = "";
    XGetErrorText(display, error->error_code, text, sizeof(text));
    // The X server refusing a request the engine can do without (the swap interval under some
    // servers) is no fault of the user's: a detail, not an error.
    logDetail("X request %d failed: %s (ignored).", static_cast<int>(error->request_code), text);
    return 0;
}

IrrlichtDevice* tryDevice(const AppContext& context, video::E_DRIVER_TYPE type) {
    // A renderer this engine build lacks (Direct3D on Linux) is not tried: the attempt would only
    // open and close a window and a display connection before failing.
    if (!IrrlichtDevice::isDriverSupported(type))
        return nullptr;
    core::dimension2d<u32> size(static_cast<u32>(context.width), static_cast<u32>(context.height));
    return createDevice(type, size, context.bitsPerPixel, context.fullscreen, false, context.vsync,
                        context.eventReceiver);
}

} // namespace

const char* driverTypeName(video::E_DRIVER_TYPE type) {
    switch (type) {
    case video::EDT_NULL:
        return "null";
    case video::EDT_SOFTWARE:
        return "software";
    case video::EDT_BURNINGSVIDEO:
        return "burningsvideo";
    case video::EDT_OPENGL:
        return "opengl";
    case video::EDT_DIRECT3D9:
        return "direct3d9";
    default:
        return "unknown";
    }
}

void installXErrorHandler() {
    XSetErrorHandler(logXError);
}

bool createEngineDevice(AppContext& context) {
    const video::E_DRIVER_TYPE candidates[] = {context.driverType, video::EDT_OPENGL,
                                               video::EDT_BURNINGSVIDEO, video::EDT_SOFTWARE};
    for (size_t i = 0; i < sizeof(candidates) / sizeof(candidates[0]); ++i) {
        video::E_DRIVER_TYPE type = candidates[i];
        if (i > 0 && type == context.driverType)
            continue;
        context.device = tryDevice(context, type);
        if (context.device) {
            context.driverType = type;
            fetchEngineInterfaces(context);
            // Software OpenGL builds mip-maps with a shader it must first compile (about a tenth
            // of a second at start); the engine's own filter makes the same levels on the CPU.
            context.driver->disableFeature(video::EVDF_MIP_MAP_AUTO_UPDATE, true);
            return true;
        }
        logMessage("ERROR: The %s renderer could not be started.", driverTypeName(type));
    }
    return false;
}
