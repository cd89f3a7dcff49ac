// The user's settings and pictures folders.
#include "base/UserFolders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string environmentValue(const char* name) {
    const char* value = getenv(name);
    return value ? value : "";
}

std::string readWholeFile(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The value of one `XDG_PICTURES_DIR="..."` line: "$HOME/..." or an absolute path; anything else
// is not a folder the convention allows.
bool readPicturesLine(const std::string& line, const std::string& home, std::string& folder) {
    const std::string key = "XDG_PICTURES_DIR=";
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, key.size(), key) != 0)
        return false;
    std::string value = line.substr(start + key.size());
    size_t end = value.find_last_not_of(" \t\r");
    value = end == std::string::npos ? "" : value.substr(0, end + 1);
    if (value.size() < 2 || value.front() != '"' || value.back() != '"')
        return false;
    value = value.substr(1, value.size() - 2);
    if (value.compare(0, 5, "$HOME") == 0 && (value.size() == 5 || value[5] == '/'))
        folder = home + value.substr(5);
    else if (!value.empty() && value[0] == '/')
        folder = value;
    else
        return false;
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return true;
}

} // namespace

UserEnvironment currentUserEnvironment() {
    UserEnvironment env;
    env.home = environmentValue("HOME");
    if (env.home.empty()) {
        if (const passwd* entry = getpwuid(getuid()))
            env.home = entry->pw_dir ? entry->pw_dir : "";
    }
    env.xdgConfigHome = environmentValue("XDG_CONFIG_HOME");
    env.xdgStateHome = environmentValue("XDG_STATE_HOME");
    return env;
}

std::string configHome(const UserEnvironment& env) {
    if (!env.xdgConfigHome.empty() && env.xdgConfigHome[0] == '/')
        return env.xdgConfigHome;
    return env.home + "/.config";
}

std::string userSettingsFile(const UserEnvironment& env) {
    return configHome(env) + "/orbivane/config.dat";
}

std::string userLogFile(const UserEnvironment& env) {
    const bool set = !env.xdgStateHome.empty() && env.xdgStateHome[0] == '/';
    return (set ? env.xdgStateHome : env.home + "/.local/state") + "/orbivane/orbivane.log";
}

std::string userDataFolder(const UserEnvironment& env, const std::string& xdgDataHome) {
    const bool set = !xdgDataHome.empty() && xdgDataHome[0] == '/';
    return (set ? xdgDataHome : env.home + "/.local/share") + "/orbivane";
}

std::string currentUserDataFolder() {
    return userDataFolder(currentUserEnvironment(), environmentValue("XDG_DATA_HOME"));
}

std::string picturesFolder(const UserEnvironment& env, const std::string& userDirsText) {
    std::istringstream lines(userDirsText);
    std::string line, folder;
    // The last valid line wins, as in a shell that sources the file.
    while (std::getline(lines, line)) {
        std::string candidate;
        if (readPicturesLine(line, env.home, candidate))
            folder = candidate;
    }
    return folder.empty() ? env.home + "/Pictures" : folder;
}

std::string screenshotFolder(const UserEnvironment& env) {
    std::string userDirs = readWholeFile(configHome(env) + "/user-dirs.dirs");
    return picturesFolder(env, userDirs) + "/Orbivane";
}

bool makeFolders(const std::string& path, std::string& why) {
    struct stat info;
    if (stat(path.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return true;
        why = "\"" + path + "\" is not a folder";
        return false;
    }
    std::string parent = parentFolder(path);
    if (parent != path && parent != "." && !makeFolders(parent, why))
        return false;
    if (mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) {
        why = "cannot create the folder \"" + path + "\": " + strerror(errno);
        return false;
    }
    return true;
}

std::string parentFolder(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string absolutePath(const std::string& path) {
    if (path.empty() || path[0] == '/')
        return path;
    char cwd[4096];
    if (!getcwd(cwd, sizeof(cwd)))
        return path;
    std::string base = cwd;
    if (base.back() != '/')
        base += '/';
    return base + (path.compare(0, 2, "./") == 0 ? path.substr(2) : path);
}
