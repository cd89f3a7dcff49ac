// Data folder discovery.
#include "base/DataFolder.h"

#include "base/UserFolders.h"

#include <climits>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#ifndef ORBIVANE_DATA_FROM_BIN
#define ORBIVANE_DATA_FROM_BIN "../share/orbivane"
#endif

namespace {

bool isKind(const std::string& path, mode_t kind) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && (info.st_mode & S_IFMT) == kind;
}

} // namespace

bool isDataFolder(const std::string& folder) {
    return !folder.empty() && isKind(folder + "/data.dat", S_IFREG) &&
           isKind(folder + "/maps", S_IFDIR);
}

std::string installedDataFolder(const std::string& executablePath) {
    if (executablePath.empty())
        return "";
    return parentFolder(executablePath) + "/" + ORBIVANE_DATA_FROM_BIN;
}

std::string buildTreeDataFolder(const std::string& executablePath) {
    return executablePath.empty() ? "" : parentFolder(executablePath) + "/runtime";
}

std::vector<std::string> dataFolderCandidates(const std::string& workingFolder,
                                              const std::string& executablePath) {
    std::vector<std::string> folders{workingFolder};
    for (const std::string& folder :
         {buildTreeDataFolder(executablePath), installedDataFolder(executablePath)})
        if (!folder.empty())
            folders.push_back(folder);
    return folders;
}

std::string findDataFolder(const std::string& workingFolder, const std::string& executablePath) {
    for (const std::string& folder : dataFolderCandidates(workingFolder, executablePath))
        if (isDataFolder(folder))
            return folder;
    return "";
}

std::string currentExecutablePath() {
    char path[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0)
        return "";
    path[length] = '\0';
    return path;
}
