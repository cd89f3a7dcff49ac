// Creating the engine device from the settings, with the fallbacks this platform needs.
#pragma once

#include "base/AppContext.h"

// Creates the device with the configured renderer; when that renderer gives no device, logs it and
// tries OpenGL, Burning's Video and the software renderer in turn. On success stores the device
// and every engine interface in the record and returns true.
bool createEngineDevice(AppContext& context);

// Installs an X error handler that logs instead of exiting: some X servers reject requests the
// engine makes (the swap interval under Xvfb), and Xlib's default handler would end the program.
void installXErrorHandler();

// The renderer's name as the settings file writes it ("opengl", "direct3d9", ...).
const char* driverTypeName(irr::video::E_DRIVER_TYPE type);
