// Reading and writing the settings file.
#include "base/ConfigFile.h"
#include "base/Log.h"
#include "base/VideoModes.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>

using namespace irr;

namespace {

struct ReadCase {
    const char* name;
    const char* text;
    // Expected settings after reading, over the defaults.
    void (*expect)(const AppContext&);
    const char* log;
};

const ReadCase readCases[] = {
    {"empty file keeps defaults", "",
     [](const AppContext& s) {
         EXPECT_EQ(800, s.width);
         EXPECT_EQ(video::EDT_OPENGL, s.driverType);
         EXPECT_TRUE(s.vsync);
     },
     ""},
    {"every keyword",
     "drivertype direct3d9 width 1024 height 768 bitsperpixel 16 fullscreen 1\n"
     "antialias 1 vsync 0 backgroundrendering 1 screenshotquality 55\n",
     [](const AppContext& s) {
         EXPECT_EQ(video::EDT_DIRECT3D9, s.driverType);
         EXPECT_EQ(1024, s.width);
         EXPECT_EQ(768, s.height);
         EXPECT_EQ(16u, s.bitsPerPixel);
         EXPECT_TRUE(s.fullscreen);
         EXPECT_TRUE(s.antialias);
         EXPECT_FALSE(s.vsync);
         EXPECT_TRUE(s.backgroundRendering);
         EXPECT_EQ(55u, s.screenshotQuality);
     },
     ""},
    {"one token per line reads the same", "width\n1024\nheight\r\n768\r\n",
     [](const AppContext& s) {
         EXPECT_EQ(1024, s.width);
         EXPECT_EQ(768, s.height);
     },
     ""},
    {"driver names", "drivertype null drivertype software drivertype burningsvideo",
     [](const AppContext& s) { EXPECT_EQ(video::EDT_BURNINGSVIDEO, s.driverType); }, ""},
    {"driver name in capitals", "drivertype OpenGL drivertype direct3d8",
     [](const AppContext& s) { EXPECT_EQ(video::EDT_OPENGL, s.driverType); },
     "ERROR: Unknown driver type used \"OpenGL\"!\n"
     "ERROR: Unknown driver type used \"direct3d8\"!\n"},
    {"width 0 and negative height", "width 0 height -5",
     [](const AppContext& s) {
         EXPECT_EQ(800, s.width);
         EXPECT_EQ(600, s.height);
     },
     "ERROR: Width value cannot be \"0\"!\nERROR: Height value cannot be \"-5\"!\n"},
    {"trailing letters ignored, later value wins", "width 640px width 1280",
     [](const AppContext& s) { EXPECT_EQ(1280, s.width); }, ""},
    {"width beyond 32 bits is rejected", "width 99999999999999999999",
     [](const AppContext& s) { EXPECT_EQ(800, s.width); },
     "ERROR: Width value cannot be \"99999999999999999999\"!\n"},
    {"colour depth 8 keeps the earlier depth", "bitsperpixel 24 bitsperpixel 8",
     [](const AppContext& s) { EXPECT_EQ(24u, s.bitsPerPixel); },
     "ERROR: BitsPerPixel value can be 16, 24 or 32 only! Not \"8\".\n"},
    {"quality out of range falls back to 100", "screenshotquality 55 screenshotquality 101",
     [](const AppContext& s) { EXPECT_EQ(100u, s.screenshotQuality); },
     "ERROR: ScreenshotQuality value must be in range from 1 to 100! Using default value.\n"},
    {"quality 0", "screenshotquality 0",
     [](const AppContext& s) { EXPECT_EQ(100u, s.screenshotQuality); },
     "ERROR: ScreenshotQuality value must be in range from 1 to 100! Using default value.\n"},
    {"yes/no numbers keep their meaning, one not 0 or 1 is named",
     "fullscreen 2 vsync 0 backgroundrendering 1x truelayout 7",
     [](const AppContext& s) {
         EXPECT_TRUE(s.fullscreen);
         EXPECT_FALSE(s.vsync);
         EXPECT_TRUE(s.backgroundRendering);
         EXPECT_TRUE(s.view.trueLayout);
     },
     "ERROR: fullscreen value \"2\" is not 0 or 1; it counts as yes.\n"
     "ERROR: truelayout value \"7\" is not 0 or 1; it counts as yes.\n"},
    {"yes/no words in any case", "fullscreen TRUE antialias Yes vsync off backgroundrendering oN",
     [](const AppContext& s) {
         EXPECT_TRUE(s.fullscreen);
         EXPECT_TRUE(s.antialias);
         EXPECT_FALSE(s.vsync);
         EXPECT_TRUE(s.backgroundRendering);
     },
     ""},
    {"other yes/no words count as no and are logged", "fullscreen 1 fullscreen yess vsync enabled",
     [](const AppContext& s) {
         EXPECT_FALSE(s.fullscreen);
         EXPECT_FALSE(s.vsync);
     },
     "ERROR: fullscreen value \"yess\" is not a number or one of true/false, yes/no, on/off; it "
     "counts as no.\n"
     "ERROR: vsync value \"enabled\" is not a number or one of true/false, yes/no, on/off; it "
     "counts as no.\n"},
    {"frame cap from 0 to 1000", "maxfps 30", [](const AppContext& s) { EXPECT_EQ(30u, s.maxFps); },
     ""},
    {"frame cap out of range or not a number keeps the earlier cap",
     "maxfps 0 maxfps 1001 maxfps fast maxfps -1",
     [](const AppContext& s) { EXPECT_EQ(0u, s.maxFps); },
     "ERROR: maxfps value must be from 0 (no cap) to 1000 frames per second! Not \"1001\".\n"
     "ERROR: maxfps value must be from 0 (no cap) to 1000 frames per second! Not \"fast\".\n"
     "ERROR: maxfps value must be from 0 (no cap) to 1000 frames per second! Not \"-1\".\n"},
    {"the remembered view", "labels 1 orbits yes constellations on timespeed -86400 truelayout 1",
     [](const AppContext& s) {
         EXPECT_TRUE(s.view.trueLayout);
         EXPECT_TRUE(s.view.labels);
         EXPECT_TRUE(s.view.orbits);
         EXPECT_TRUE(s.view.constellations);
         EXPECT_EQ(-86400.0, s.view.timeSpeed);
     },
     ""},
    {"shadows on by default, a line turns them off", "width 640",
     [](const AppContext& s) { EXPECT_TRUE(s.shadows); }, ""},
    {"shadows off", "shadows 0", [](const AppContext& s) { EXPECT_FALSE(s.shadows); }, ""},
    {"the light time on by default, a line turns it off", "lighttime 0",
     [](const AppContext& s) {
         EXPECT_FALSE(s.lightTime);
         EXPECT_TRUE(s.shadows);
     },
     ""},
    {"a bad shadows value counts as off and is logged", "shadows 1 shadows maybe",
     [](const AppContext& s) { EXPECT_FALSE(s.shadows); },
     "ERROR: shadows value \"maybe\" is not a number or one of true/false, yes/no, on/off; it "
     "counts as no.\n"},
    {"a time speed of 0, beyond a thousand years a second or no number keeps the earlier one",
     "timespeed 3600 timespeed 0 timespeed 4e10 timespeed fast timespeed nan",
     [](const AppContext& s) { EXPECT_EQ(3600.0, s.view.timeSpeed); },
     "ERROR: timespeed value must be a number of simulated seconds per real second, not 0, at "
     "most 3.15576e10 either way! Not \"0\".\n"
     "ERROR: timespeed value must be a number of simulated seconds per real second, not 0, at "
     "most 3.15576e10 either way! Not \"4e10\".\n"
     "ERROR: timespeed value must be a number of simulated seconds per real second, not 0, at "
     "most 3.15576e10 either way! Not \"fast\".\n"
     "ERROR: timespeed value must be a number of simulated seconds per real second, not 0, at "
     "most 3.15576e10 either way! Not \"nan\".\n"},
    {"capitalised keyword: two unknown-keyword lines", "Width 800",
     [](const AppContext& s) { EXPECT_EQ(800, s.width); },
     "ERROR: Unknown keyword \"Width\"\nERROR: Unknown keyword \"800\"\n"},
    {"keyword without value at the end", "height 700 width",
     [](const AppContext& s) {
         EXPECT_EQ(700, s.height);
         EXPECT_EQ(800, s.width);
     },
     "ERROR: Keyword \"width\" at the end of \"%s\" has no value.\n"},
    {"every keyword without values", "drivertype\nwidth\nheight\n",
     [](const AppContext& s) { EXPECT_EQ(800, s.width); },
     "ERROR: Keyword \"drivertype\" in \"%s\" has no value.\n"
     "ERROR: Keyword \"width\" in \"%s\" has no value.\n"
     "ERROR: Keyword \"height\" at the end of \"%s\" has no value.\n"},
    {"a keyword without its value leaves the next line alone", "truelayout\r\nwidth 1024\r\n",
     [](const AppContext& s) {
         EXPECT_EQ(1024, s.width);
         EXPECT_FALSE(s.view.trueLayout);
     },
     "ERROR: Keyword \"truelayout\" in \"%s\" has no value.\n"},
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

std::string caseName(const char* text) {
    std::string name;
    for (const char* p = text; *p; ++p)
        name += isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

class ConfigRead : public testing::TestWithParam<ReadCase> {};

TEST_P(ConfigRead, SetsFieldsAndLogs) {
    const ReadCase& c = GetParam();
    std::string path = makeScratchDir("config_read_" + caseName(c.name)) + "/config.dat";
    writeTextFile(path, c.text);
    AppContext settings;
    initAppContext(settings);
    std::string log = TestEngine::captureLog([&] { readConfigFile(path.c_str(), settings); });
    c.expect(settings);
    char expected[1024];
    snprintf(expected, sizeof(expected), c.log, path.c_str(), path.c_str(), path.c_str());
    EXPECT_EQ(expected, log);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConfigRead, testing::ValuesIn(readCases),
                         [](const testing::TestParamInfo<ReadCase>& info) {
                             return caseName(info.param.name);
                         });

TEST(ConfigReadEdges, MissingFileLogsAndKeepsDefaults) {
    AppContext settings;
    initAppContext(settings);
    std::string log =
        TestEngine::captureLog([&] { readConfigFile("no/such/config.dat", settings); });
    EXPECT_EQ("ERROR: \"no/such/config.dat\" not found.\n", log);
    EXPECT_EQ(800, settings.width);
}

TEST(ConfigReadEdges, OverlongTokenIsCutNotOverrun) {
    std::string path = makeScratchDir("config_long") + "/config.dat";
    writeTextFile(path, "width " + std::string(10 * 1024 * 1024, '7') + " height 700");
    AppContext settings;
    initAppContext(settings);
    std::string log = TestEngine::captureLog([&] { readConfigFile(path.c_str(), settings); });
    EXPECT_NE(std::string::npos, log.find("longer than 1023 characters and was cut"));
    EXPECT_EQ(800, settings.width);
    EXPECT_EQ(700, settings.height);
}

TEST(ConfigReadEdges, BinaryGarbageOnlyLogs) {
    std::string path = makeScratchDir("config_garbage") + "/config.dat";
    std::string garbage;
    for (int i = 0; i < 4096; ++i)
        garbage += static_cast<char>((i * 7919) % 256);
    writeTextFile(path, garbage);
    AppContext settings;
    initAppContext(settings);
    const std::string log = TestEngine::captureLog([&] { readConfigFile(path.c_str(), settings); });
    EXPECT_EQ(800, settings.width);
    EXPECT_EQ(video::EDT_OPENGL, settings.driverType);
    // Told, but never echoed raw to the terminal, and in a few lines, not one a word.
    for (char c : log)
        EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7f)) << static_cast<int>(c);
    EXPECT_LE(std::count(log.begin(), log.end(), '\n'), 10) << log;
    EXPECT_NE(std::string::npos, log.find("that are not text")) << log;
}

const char savedExample[] =
    "drivertype direct3d9\r\nwidth 1024\r\nheight 768\r\nbitsperpixel 32\r\n"
    "fullscreen 0\r\nantialias 0\r\nvsync 1\r\nbackgroundrendering 0\r\n"
    "screenshotquality 75\r\n";

// The Options dialog's values with background rendering on.
const ConfigValues backgroundOn{true, 1024, 768, 32, false, false, true, true, 75};

TEST(ConfigWrite, WritesTheNineLinesAndAppliesTwoSettings) {
    TestEngine engine;
    std::string path = makeScratchDir("config_write") + "/config.dat";
    writeTextFile(path, "old content");
    ASSERT_TRUE(writeConfigFileTo(path.c_str(), backgroundOn));
    std::string expected = savedExample;
    expected.replace(expected.find("backgroundrendering 0"), 21, "backgroundrendering 1");
    EXPECT_EQ(expected, readTextFile(path));
    EXPECT_TRUE(appContext.backgroundRendering);
    EXPECT_EQ(75u, appContext.screenshotQuality);
    struct stat info;
    EXPECT_NE(0, stat((path + ".tmp").c_str(), &info)) << "temporary file left behind";
}

TEST(ConfigWrite, ExactBytesOfTheExample) {
    ConfigValues values{true, 1024, 768, 32, false, false, true, false, 75};
    EXPECT_EQ(std::string(savedExample), formatConfigText(values).c_str());
    // A frame cap chosen by hand survives a save; the default is not written.
    values.maxFps = 0;
    EXPECT_EQ(std::string(savedExample) + "maxfps 0\r\n", formatConfigText(values).c_str());
    // So is the remembered view, where it is not the default; it reads back the same.
    values.maxFps = defaultMaxFps;
    values.view = {true, false, 0.1, true, true, "Mars:4.5,137.4"};
    const std::string text = formatConfigText(values).c_str();
    EXPECT_EQ(std::string(savedExample) +
                  "labels 1\r\ntimespeed 0.10000000000000001\r\nconstellations 1\r\n"
                  "truelayout 1\r\nplace Mars:4.5,137.4\r\n",
              text);
    const std::string path = makeScratchDir("config_view") + "/config.dat";
    writeTextFile(path, text);
    AppContext read;
    initAppContext(read);
    readConfigFile(path.c_str(), read);
    EXPECT_TRUE(read.view == values.view);
    // Shadows are written only when off, and read back off.
    values.shadows = false;
    writeTextFile(path, formatConfigText(values).c_str());
    EXPECT_NE(std::string::npos, readTextFile(path).find("shadows 0\r\n"));
    readConfigFile(path.c_str(), read);
    EXPECT_FALSE(read.shadows);
    EXPECT_TRUE(read.lightTime);
    // So is the light time.
    values.lightTime = false;
    writeTextFile(path, formatConfigText(values).c_str());
    EXPECT_NE(std::string::npos, readTextFile(path).find("shadows 0\r\nlighttime 0\r\n"));
    readConfigFile(path.c_str(), read);
    EXPECT_FALSE(read.lightTime);
}

TEST(ConfigWrite, FailedSaveKeepsOldFileAndRunningSettings) {
    TestEngine engine;
    std::string dir = makeScratchDir("config_fail");
    std::string path = dir + "/config.dat";
    writeTextFile(path, "width 640\r\n");
    // A folder in the temporary file's place makes the save fail even for root.
    ASSERT_EQ(0, mkdir((path + ".tmp").c_str(), 0755));
    std::string log;
    log = TestEngine::captureLog(
        [&] { EXPECT_FALSE(writeConfigFileTo(path.c_str(), backgroundOn)); });
    EXPECT_NE(std::string::npos, log.find("ERROR: Cannot save \"" + path + "\""));
    EXPECT_EQ("width 640\r\n", readTextFile(path));
    EXPECT_FALSE(appContext.backgroundRendering);
    EXPECT_EQ(100u, appContext.screenshotQuality);
}

} // namespace
