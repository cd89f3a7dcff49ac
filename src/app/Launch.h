// What a run does before the engine starts: check the command line's paths and choose the data
// folder, the settings files and the screenshot folder.
#pragma once

#include "app/CommandLine.h"

// Checks the values that name files and folders and makes them absolute (the run changes into
// the data folder later). False after a message on standard error naming the argument.
bool checkLaunchPaths(CommandLine& line);

// Enters the data folder (--data, the working folder, or the installed one) and chooses the
// settings files and the screenshot folder for this user. A missing data folder is logged and the
// run goes on in the working folder, which then supplies whatever it has.
void chooseFolders(const CommandLine& line);

// Why no data folder was found (naming the folders tried and --data), or empty when one was.
const std::string& missingDataFolder();
