// Which settings file is read and where the Options dialog saves: the user's file first, the data
// folder's as the defaults, and clear failures for folders in the way.
#include "base/SettingsFile.h"
#include "base/ConfigFile.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace irr;

namespace {

struct SettingsFiles : testing::Test {
    void SetUp() override {
        dir = makeScratchDir("settings_file");
        user = dir + "/config/orbivane/config.dat";
        defaults = dir + "/data/config.dat";
        mkdir((dir + "/data").c_str(), 0755);
        useSettingsFiles(user, defaults);
    }
    void TearDown() override { useSettingsFiles("config.dat", ""); }

    // The width read and the log of reading.
    std::pair<s32, std::string> read() {
        AppContext settings;
        initAppContext(settings);
        std::string log = TestEngine::captureLog([&] { readSettings(settings); });
        return {settings.width, log};
    }

    std::string dir, user, defaults;
};

TEST_F(SettingsFiles, UserFileFirstThenTheDataFoldersThenTheDefaults) {
    auto none = read();
    EXPECT_EQ(800, none.first);
    EXPECT_EQ("Settings: none saved yet (\"" + user + "\"), the defaults apply.\n", none.second);
    EXPECT_TRUE(firstRun());
    writeTextFile(defaults, "width 1024\r\n");
    EXPECT_EQ(1024, read().first);
    EXPECT_FALSE(firstRun()); // the data folder's settings were chosen for it
    mkdir((dir + "/config").c_str(), 0755);
    mkdir((dir + "/config/orbivane").c_str(), 0755);
    writeTextFile(user, "width 1280\r\n");
    EXPECT_EQ(std::make_pair(1280, std::string()), read());
    EXPECT_FALSE(firstRun());
}

TEST_F(SettingsFiles, SaveCreatesTheFolderAndTheFile) {
    TestEngine engine;
    const ConfigValues values{false, 800, 600, 32, false, false, false, false, 100};
    std::string log = TestEngine::captureLog([&] { EXPECT_TRUE(saveSettings(values)); });
    EXPECT_EQ("", log);
    EXPECT_EQ(0u, readTextFile(user).find("drivertype opengl\r\n"));
}

TEST_F(SettingsFiles, AFolderInThePlaceOfTheFileOrOfItsFolderIsReported) {
    TestEngine engine;
    writeTextFile(defaults, "width 1024\r\n");
    const ConfigValues values{false, 800, 600, 32, false, false, false, false, 100};
    // The settings file is a folder: reported, the defaults are read, saving fails.
    ASSERT_EQ(0, system(("mkdir -p '" + user + "'").c_str()));
    auto folder = read();
    EXPECT_EQ(1024, folder.first);
    EXPECT_EQ("ERROR: The settings file \"" + user + "\" is a folder; it is not read.\n",
              folder.second);
    std::string log = TestEngine::captureLog([&] { EXPECT_FALSE(saveSettings(values)); });
    EXPECT_EQ(0u, log.find("ERROR: Cannot save \"" + user + "\": ")) << log;
    // A file where the settings folder should be: reported, nothing else touched.
    ASSERT_EQ(0, system(("rm -rf '" + dir + "/config' && echo x > '" + dir + "/config'").c_str()));
    log = TestEngine::captureLog([&] { EXPECT_FALSE(saveSettings(values)); });
    EXPECT_EQ("ERROR: Cannot save \"" + user + "\": \"" + dir + "/config\" is not a folder\n", log);
    EXPECT_EQ("x\n", readTextFile(dir + "/config"));
    EXPECT_EQ("width 1024\r\n", readTextFile(defaults));
}

} // namespace
