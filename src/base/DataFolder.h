// Finding the folder of maps and media: the working folder as before, else a build tree's
// run-time folder beside the program, else the installed one.
#pragma once

#include <string>
#include <vector>

// True when the folder holds the media archive "data.dat" and the folder "maps/".
bool isDataFolder(const std::string& folder);

// The installed data folder, relative to the executable's folder (set by the build, for
// bin/orbivane and share/orbivane/ it is "../share/orbivane").
std::string installedDataFolder(const std::string& executablePath);

// The run-time folder a build makes beside the program (build/runtime for build/orbivane).
std::string buildTreeDataFolder(const std::string& executablePath);

// The folders looked in, in order: the working folder, a build tree's run-time folder beside the
// executable, the installed one.
std::vector<std::string> dataFolderCandidates(const std::string& workingFolder,
                                              const std::string& executablePath);

// The first of them that is a data folder, else empty.
std::string findDataFolder(const std::string& workingFolder, const std::string& executablePath);

// This process's executable, from /proc; empty when unknown.
std::string currentExecutablePath();
