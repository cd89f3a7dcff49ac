// Creating the engine device from the settings, with the fallbacks this platform needs.
#pragma once

#include "base/AppContext.h"

// Creates the device with the configured renderer; when that renderer gives no device, logs it and
// tries OpenGL, Burning's Video and the software renderer in turn. A busy X server now and then
// refuses a connection: each renderer is tried a second time before the next, so that a moment's
// refusal does not cost the shaders. On success stores the device and every engine interface in
// the record and returns true.
bool createEngineDevice(AppContext& context);

// True while a renderer is being tried: the engine's complaints of a try that is repeated or
// given up for the next renderer go to the log file only, not to the terminal.
bool engineDeviceStarting();

// Installs an X error handler that logs instead of exiting: some X servers reject requests the
// engine makes (the swap interval under Xvfb), and Xlib's default handler would end the program.
void installXErrorHandler();

// The renderer's name as the settings file writes it ("opengl", "direct3d9", ...).
const char* driverTypeName(irr::video::E_DRIVER_TYPE type);
