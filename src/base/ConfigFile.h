// Reading and writing "config.dat", the keyword/value file that keeps the display settings.
#pragma once

#include "base/AppContext.h"

#include <irrlicht.h>

#include <cstdio>

// The values that one save writes, in the order of the file's nine lines.
struct ConfigValues {
    bool direct3d9;
    irr::u32 width;
    irr::u32 height;
    irr::u32 bitsPerPixel;
    bool fullscreen;
    bool antialias;
    bool vsync;
    bool backgroundRendering;
    irr::u32 screenshotQuality;
    // Written as a tenth line only when it is not the default.
    irr::u32 maxFps = defaultMaxFps;
    // Written only when off, so that older files keep meaning shadows on.
    bool shadows = true;
    // The same for the light time.
    bool lightTime = true;
    // Written as further lines only where they differ from the defaults.
    RememberedView view = {};
};

// The values a save writes for these settings (the file's own, as read into them).
ConfigValues configValuesOf(const AppContext& settings);

// Overrides the nine settings fields of `settings` from the file; every problem is logged.
void readConfigFile(const char* fileName, AppContext& settings);

// The same from an open stream; fileName only names it in log lines.
void readConfigStream(FILE* file, const char* fileName, AppContext& settings);

// The exact bytes of a saved settings file: nine CRLF lines, a tenth for a frame cap that is
// not the default.
irr::core::stringc formatConfigText(const ConfigValues& values);

// Replaces `fileName` with `text` through a temporary file in the same folder, so that the old
// file survives any failure. Returns false (after an "ERROR: " line) when it could not.
bool replaceFileContents(const char* fileName, const irr::core::stringc& text);

// Saves the settings file with these values (the Options dialog's) and, when that worked, applies
// background rendering and screenshot quality at once. SettingsFile chooses the file.
bool writeConfigFileTo(const char* fileName, const ConfigValues& values);
