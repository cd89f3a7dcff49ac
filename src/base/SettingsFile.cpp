// The settings file choice, reading and saving.
#include "base/SettingsFile.h"

#include "base/ConfigFile.h"
#include "base/Log.h"
#include "base/UserFolders.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string userSettings = "config.dat";
std::string defaultSettings;
bool nothingSaved = false;

enum class FileState { missing, readable, unreadable };

FileState checkFile(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileState::missing : FileState::unreadable;
    if (S_ISDIR(info.st_mode)) {
        logMessage("ERROR: The settings file \"%s\" is a folder; it is not read.", path.c_str());
        return FileState::unreadable;
    }
    if (access(path.c_str(), R_OK) != 0) {
        logMessage("ERROR: The settings file \"%s\" cannot be read: %s", path.c_str(),
                   strerror(errno));
        return FileState::unreadable;
    }
    return FileState::readable;
}

} // namespace

void useSettingsFiles(const std::string& userFile, const std::string& defaultsFile) {
    userSettings = userFile;
    defaultSettings = defaultsFile;
}

bool firstRun() {
    return nothingSaved;
}

const std::string& settingsFile() {
    return userSettings;
}

void readSettings(AppContext& settings) {
    // Before a choice the old single file keeps its old messages, "not found" included.
    if (defaultSettings.empty()) {
        readConfigFile(userSettings.c_str(), settings);
        return;
    }
    const FileState user = checkFile(userSettings);
    nothingSaved = false;
    if (user == FileState::readable) {
        readConfigFile(userSettings.c_str(), settings);
        return;
    }
    if (checkFile(defaultSettings) == FileState::readable) {
        readConfigFile(defaultSettings.c_str(), settings);
        return;
    }
    nothingSaved = user == FileState::missing;
    logMessage("Settings: none saved yet (\"%s\"), the defaults apply.", userSettings.c_str());
}

bool saveSettings(const ConfigValues& values) {
    std::string why;
    if (!makeFolders(parentFolder(userSettings), why)) {
        logMessage("ERROR: Cannot save \"%s\": %s", userSettings.c_str(), why.c_str());
        return false;
    }
    return writeConfigFileTo(userSettings.c_str(), values);
}
