// The user's settings and pictures folders, and the data folder's discovery.
#include "base/UserFolders.h"
#include "base/DataFolder.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(UserFolders, SettingsAndLogFilesFollowXdgConfigAndStateHome) {
    EXPECT_EQ("/home/ann/.config/orbivane/config.dat", userSettingsFile({"/home/ann", "", ""}));
    EXPECT_EQ("/cfg/orbivane/config.dat", userSettingsFile({"/home/ann", "/cfg", ""}));
    // A relative XDG_CONFIG_HOME is invalid by the convention and ignored; so is a relative
    // XDG_STATE_HOME.
    EXPECT_EQ("/home/ann/.config/orbivane/config.dat", userSettingsFile({"/home/ann", "cfg", ""}));
    EXPECT_EQ("/home/ann/.local/state/orbivane/orbivane.log", userLogFile({"/home/ann", "", ""}));
    EXPECT_EQ("/st/orbivane/orbivane.log", userLogFile({"/home/ann", "", "/st"}));
    EXPECT_EQ("/home/ann/.local/state/orbivane/orbivane.log", userLogFile({"/home/ann", "", "st"}));
}

TEST(UserFolders, PicturesFolderAsXdgUserDirReadsIt) {
    const UserEnvironment env{"/home/ann", "", ""};
    const struct {
        const char* userDirs;
        const char* folder;
    } cases[] = {
        {"", "/home/ann/Pictures"},
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/ann/Bilder"},
        {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_PICTURES_DIR=\"/data/pics/\"\n",
         "/data/pics"},
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", "/home/ann"},
        {"XDG_PICTURES_DIR=\"$HOMEX/p\"\n", "/home/ann/Pictures"},   // not $HOME
        {"XDG_PICTURES_DIR=\"relative\"\n", "/home/ann/Pictures"},   // not allowed
        {"XDG_PICTURES_DIR=$HOME/unquoted\n", "/home/ann/Pictures"}, // not allowed
        {"XDG_PICTURES_DIR=\"$HOME/a\"\r\nXDG_PICTURES_DIR=\"$HOME/b\"\r\n", "/home/ann/b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.folder, picturesFolder(env, c.userDirs)) << c.userDirs;
}

TEST(UserFolders, MakeFoldersCreatesParentsAndRefusesAFileInTheWay) {
    std::string dir = makeScratchDir("user_folders");
    std::string why;
    EXPECT_TRUE(makeFolders(dir + "/a/b/c", why)) << why;
    struct stat info;
    EXPECT_EQ(0, stat((dir + "/a/b/c").c_str(), &info));
    EXPECT_TRUE(makeFolders(dir + "/a/b/c", why)) << "an existing folder is fine";
    writeTextFile(dir + "/file", "x");
    EXPECT_FALSE(makeFolders(dir + "/file/sub", why));
    EXPECT_EQ("\"" + dir + "/file\" is not a folder", why);
}

TEST(DataFolder, WorkingFolderFirstThenABuildTreesThenTheInstalledOne) {
    std::string root = makeScratchDir("data_folder");
    std::string work = root + "/work", prefix = root + "/usr";
    for (const std::string& dir : {work, prefix, prefix + "/bin", prefix + "/share",
                                   prefix + "/share/orbivane", prefix + "/share/orbivane/maps"})
        mkdir(dir.c_str(), 0755);
    writeTextFile(prefix + "/share/orbivane/data.dat", "");
    const std::string program = prefix + "/bin/orbivane";
    EXPECT_EQ(prefix + "/bin/../share/orbivane", findDataFolder(work, program));
    EXPECT_EQ("", findDataFolder(work, root + "/elsewhere/orbivane"));
    // maps/ without data.dat is not enough; with both the working folder wins.
    mkdir((work + "/maps").c_str(), 0755);
    EXPECT_EQ(prefix + "/bin/../share/orbivane", findDataFolder(work, program));
    writeTextFile(work + "/data.dat", "");
    EXPECT_EQ(work, findDataFolder(work, program));
    // A build tree's run-time folder beside the program comes before the installed one.
    const std::string build = root + "/build";
    for (const std::string& dir : {build, build + "/runtime", build + "/runtime/maps"})
        mkdir(dir.c_str(), 0755);
    writeTextFile(build + "/runtime/data.dat", "");
    EXPECT_EQ(build + "/runtime", findDataFolder(root + "/elsewhere", build + "/orbivane"));
    EXPECT_EQ(work, findDataFolder(work, build + "/orbivane"));
}

} // namespace
