// Which settings file a run reads and saves: the user's own (or the one named on the command
// line), with the data folder's "config.dat" as the defaults until the first save.
#pragma once

#include "base/AppContext.h"
#include "base/ConfigFile.h"

#include <irrlicht.h>

#include <string>

// Chooses the files. `userFile` is read first and saved to; `defaultsFile` (may be empty) is read
// when the user file does not exist yet. Until this is called both are "config.dat" in the
// working folder, as the program did before it had user folders.
void useSettingsFiles(const std::string& userFile, const std::string& defaultsFile);

// True when the last readSettings found no settings file at all, the user's or the data folder's:
// nothing was ever chosen.
bool firstRun();

// Where the Options dialog saves.
const std::string& settingsFile();

// Reads the settings into the record from the first of the two files that exists; a file that
// exists but cannot be read (a folder, no permission) is reported and the defaults file read.
void readSettings(AppContext& settings);

// Saves the values to settingsFile(), creating its folder first. False (after an "ERROR: " line)
// when the folder or the file could not be written.
bool saveSettings(const ConfigValues& values);
