// Device creation. This file and the few calls it wraps are where 1.8.5's createDevice signature
// (no SDK version text, unsigned window size) differs from the one the program was designed on.
#include "base/EngineDevice.h"

#include "base/Log.h"

#include <X11/Xlib.h>
#include <chrono>
#include <cstdio>
#include <thread>

using namespace irr;

namespace {

// A moment for a busy X server before a renderer is tried again.
constexpr int retryPauseMs = 250;
bool starting = false;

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
    SIrrlichtCreationParameters parameters;
    parameters.DriverType = type;
    parameters.WindowSize =
        core::dimension2d<u32>(static_cast<u32>(context.width), static_cast<u32>(context.height));
    parameters.Bits = static_cast<u8>(context.bitsPerPixel);
    parameters.Fullscreen = context.fullscreen;
    parameters.Stencilbuffer = false;
    parameters.Vsync = context.vsync;
    parameters.EventReceiver = context.eventReceiver;
    // createDevice asks for 16 depth bits; the true layout draws bodies billions of kilometres
    // away, each depth range hugging what it holds, and 24 bits keep a ring apart from its globe
    // there. A renderer without them falls back to what it has.
    parameters.ZBufferBits = 24;
    if (IrrlichtDevice* device = createDeviceEx(parameters))
        return device;
    if (type != video::EDT_OPENGL)
        return nullptr;
    logDetail("No window with 24 depth bits; trying the engine's usual 16.");
    parameters.ZBufferBits = 16;
    return createDeviceEx(parameters);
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

bool engineDeviceStarting() {
    return starting;
}

bool createEngineDevice(AppContext& context) {
    const video::E_DRIVER_TYPE candidates[] = {context.driverType, video::EDT_OPENGL,
                                               video::EDT_BURNINGSVIDEO, video::EDT_SOFTWARE};
    for (size_t i = 0; i < sizeof(candidates) / sizeof(candidates[0]); ++i) {
        video::E_DRIVER_TYPE type = candidates[i];
        if (i > 0 && type == context.driverType)
            continue;
        starting = true;
        context.device = tryDevice(context, type);
        if (!context.device && IrrlichtDevice::isDriverSupported(type)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(retryPauseMs));
            context.device = tryDevice(context, type);
        }
        starting = false;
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
