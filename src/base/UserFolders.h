// Where a user's own files go: the settings folder and the pictures folder, after the XDG base
// directory and user directory conventions of the desktop.
#pragma once

#include <string>

// The parts of the environment the folders depend on; the tests give their own.
struct UserEnvironment {
    std::string home;          // $HOME, or the password database's home folder
    std::string xdgConfigHome; // $XDG_CONFIG_HOME, empty when unset
    std::string xdgStateHome;  // $XDG_STATE_HOME, empty when unset
};

UserEnvironment currentUserEnvironment();

// $XDG_CONFIG_HOME, or ~/.config when it is unset or not an absolute path (as the convention says).
std::string configHome(const UserEnvironment& env);

// <config home>/orbivane/config.dat
std::string userSettingsFile(const UserEnvironment& env);

// <state home>/orbivane/orbivane.log: $XDG_STATE_HOME, or ~/.local/state when it is unset or not
// an absolute path.
std::string userLogFile(const UserEnvironment& env);

// <data home>/orbivane: $XDG_DATA_HOME (xdgDataHome), or ~/.local/share when it is unset or not
// an absolute path. The comets and asteroids the user adds are kept there.
std::string userDataFolder(const UserEnvironment& env, const std::string& xdgDataHome);
// The same for this user, from the environment.
std::string currentUserDataFolder();

// The pictures folder that `userDirsText` (the text of <config home>/user-dirs.dirs, empty when
// there is none) names in its XDG_PICTURES_DIR line, as xdg-user-dir reads it; ~/Pictures
// without one.
std::string picturesFolder(const UserEnvironment& env, const std::string& userDirsText);

// <pictures folder>/Orbivane for this user, reading user-dirs.dirs.
std::string screenshotFolder(const UserEnvironment& env);

// Creates the folder and its missing parents. False with the reason in `why` when it could not
// or when something other than a folder is in the way.
bool makeFolders(const std::string& path, std::string& why);

// The folder part of a path ("." for a bare file name).
std::string parentFolder(const std::string& path);

// An absolute form of the path (relative to the working folder); unchanged when already absolute.
std::string absolutePath(const std::string& path);
