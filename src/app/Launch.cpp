// Launch checks and folder choice.
#include "app/Launch.h"

#include "base/DataFolder.h"
#include "base/Log.h"
#include "base/SettingsFile.h"
#include "base/UserFolders.h"
#include "viewer/ScreenshotFile.h"
#include "viewer/ViewCapture.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool refuse(const char* option, const std::string& value, const char* why) {
    fprintf(stderr, "orbivane: %s \"%s\" %s\n", option, value.c_str(), why);
    return false;
}

bool isFolder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string workingFolder() {
    char cwd[4096];
    return getcwd(cwd, sizeof(cwd)) ? cwd : ".";
}

std::string dataFolderProblem;

} // namespace

bool checkLaunchPaths(CommandLine& line) {
    if (!line.dataFolder.empty()) {
        line.dataFolder = absolutePath(line.dataFolder);
        if (!isDataFolder(line.dataFolder))
            return refuse("--data", line.dataFolder, "is not a folder with data.dat and maps/");
    }
    if (!line.configFile.empty()) {
        line.configFile = absolutePath(line.configFile);
        if (isFolder(line.configFile))
            return refuse("--config", line.configFile, "is a folder, not a settings file");
    }
    if (!line.screenshotFile.empty()) {
        line.screenshotFile = absolutePath(line.screenshotFile);
        if (isFolder(line.screenshotFile))
            return refuse("--screenshot", line.screenshotFile, "is a folder");
        if (!isFolder(parentFolder(line.screenshotFile)))
            return refuse("--screenshot", line.screenshotFile,
                          "is in a folder that does not exist");
    }
    // A tour named as the data folder has it (tours/solar-system.tour) is found there.
    if (!line.tour.empty() && access(line.tour.c_str(), F_OK) == 0)
        line.tour = absolutePath(line.tour);
    if (isViewPicturePath(line.view))
        line.view = absolutePath(line.view);
    if (line.recording) {
        std::string& file = line.record.file;
        while (file.size() > 1 && file.back() == '/')
            file.pop_back();
        file = absolutePath(file);
        if (line.record.output != RecordingOutput::pngFolder && isFolder(file))
            return refuse("--record", file, "is a folder, not a video file");
        if (!isFolder(parentFolder(file)))
            return refuse("--record", file, "is in a folder that does not exist");
    }
    return true;
}

const std::string& missingDataFolder() {
    return dataFolderProblem;
}

void chooseFolders(const CommandLine& line) {
    dataFolderProblem.clear();
    std::string data = line.dataFolder;
    if (data.empty())
        data = findDataFolder(workingFolder(), currentExecutablePath());
    if (data.empty()) {
        std::string tried, listed;
        for (const std::string& folder :
             dataFolderCandidates(workingFolder(), currentExecutablePath())) {
            tried += (tried.empty() ? "\"" : ", \"") + folder + "\"";
            listed += "\n" + folder;
        }
        logMessage("ERROR: No data folder: none of %s holds data.dat and maps/; --data DIR names "
                   "the folder that does.",
                   tried.c_str());
        dataFolderProblem = "No data folder was found: none of these holds data.dat and maps/:\n" +
                            listed +
                            "\n\nStart Orbivane with --data DIR to name the folder that does.";
    } else if (chdir(data.c_str()) != 0) {
        logMessage("ERROR: Cannot enter the data folder \"%s\": %s", data.c_str(), strerror(errno));
    } else {
        logMessage("Data folder: %s", workingFolder().c_str());
    }
    UserEnvironment env = currentUserEnvironment();
    std::string userFile = line.configFile.empty() ? userSettingsFile(env) : line.configFile;
    useSettingsFiles(userFile, absolutePath("config.dat"));
    useScreenshotFolder(screenshotFolder(env));
}
