// The fault catalogue: the whole program started on damaged input, one row per fault. Every row
// must end the same way: start-up completes, the log names what was wrong, frames are drawn and
// Escape ends the program through its fade-out. The readers' detailed rules are tested in
// tests/shell, tests/map and tests/objects; here the question is whether the program survives.
#include "map/ObjectLookup.h"
#include "robust/ProgramRun.h"
#include "robust/ReadOnlyFolder.h"
#include "viewer/Commands.h"
#include "viewer/ElementIds.h"

#include "map/GameMap.h"
#include "map/GameObject.h"
#include "map/MapDescriptions.h"
#include "objects/GamePointcloudObject.h"
#include "support/TestEngine.h"
#include "viewer/Screenshot.h"
#include "viewer/ViewerState.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace irr;

namespace {

const std::string robustData = std::string(ORBIVANE_TEST_DATA) + "/robust";

// Whether the read-only row got its read-only mount; without it, single paths are blocked.
bool folderMountedReadOnly = false;

std::string repeat(const std::string& part, int times) {
    std::string text;
    text.reserve(part.size() * times);
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}

void writeSunMap(const std::string& dir, const std::string& body) {
    writeTextFile(dir + "/maps/sun.xml", "<map>" + body + "</map>");
}

std::string cloudMap(const std::string& children) {
    return "<pointcloud><object><name value=\"Belt\"/></object>" + children + "</pointcloud>";
}

GamePointcloudObject* belt() {
    for (s32 i = 0; i < appContext.map->getObjectCount(); ++i)
        if (appContext.map->getObject(i)->name == "Belt")
            return static_cast<GamePointcloudObject*>(appContext.map->getObject(i));
    return nullptr;
}

u32 beltPointCount() {
    GamePointcloudObject* cloud = belt();
    return cloud ? cloud->meshNode->getMesh()->getMeshBuffer(0)->getVertexCount() : 0;
}

struct FaultCase {
    const char* name;
    // Damages the working folder (a copy of tests/data/robust/media).
    void (*prepare)(const std::string& dir);
    // Texts that must appear in the log of start-up and of the action.
    std::vector<std::string> logged;
    // What the user does once the program runs, and what must hold afterwards; may be null.
    void (*check)(ProgramRun& run, const std::string& dir);
    bool readOnly = false;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

// Saving the options and taking a screenshot in a folder that refuses writes.
void saveAndShoot(ProgramRun& run, const std::string& dir) {
    run.click(commandButtonId("app.screenshot"));
    run.pass(); // the picture is taken at the end of the frame after the click
    EXPECT_NE(run.messageBoxText().find(L"Error saving screenshot to"), std::wstring::npos)
        << "no report of the failed screenshot";
    run.closeMessageBox();
    // The NULL renderer has no picture to give, so the write itself is tried with one of ours.
    video::IImage* image =
        appContext.driver->createImage(video::ECF_R8G8B8, core::dimension2d<u32>(16, 16));
    core::stringc name = appContext.fileSystem->getWorkingDirectory();
    name += "/orbivane-1.jpg";
    if (!folderMountedReadOnly) // a folder in the file's place refuses the write for root too
        mkdir(name.c_str(), 0755);
    EXPECT_FALSE(writeScreenshotImage(appContext, image, name));
    image->drop();

    run.click(commandButtonId("app.options"));
    ASSERT_TRUE(viewerState.dialogOpen) << "the Options dialog did not open";
    run.click(idDialogConfirm);
    EXPECT_NE(run.messageBoxText().find(L"Error saving settings to"), std::wstring::npos)
        << "no report of the failed save";
    EXPECT_EQ("screenshotquality 40\r\n", readTextFile(dir + "/config.dat"));
    EXPECT_EQ(40u, appContext.screenshotQuality);
}

void expectDefaultSettings(ProgramRun& run, const std::string&) {
    EXPECT_EQ(800, run.settingsRead.width);
    EXPECT_EQ(600, run.settingsRead.height);
    EXPECT_EQ(video::EDT_OPENGL, run.settingsRead.driverType);
    EXPECT_EQ(100u, run.settingsRead.screenshotQuality);
}

const FaultCase faultCases[] = {
    // The settings file.
    {"config_missing",
     [](const std::string& dir) { remove((dir + "/config.dat").c_str()); },
     {"ERROR: \"config.dat\" not found."},
     expectDefaultSettings},
    {"config_binary_garbage",
     [](const std::string& dir) {
         std::string garbage;
         for (int i = 0; i < 4096; ++i)
             garbage += static_cast<char>((i * 7919 + i / 13) % 256);
         writeTextFile(dir + "/config.dat", garbage);
     },
     {"ERROR: Unknown keyword \""},
     expectDefaultSettings},
    {"config_empty",
     [](const std::string& dir) { writeTextFile(dir + "/config.dat", ""); },
     {"Map maps/sun.xml loaded."},
     expectDefaultSettings},
    {"config_10_MB_token",
     [](const std::string& dir) {
         writeTextFile(dir + "/config.dat", "width " + std::string(10 << 20, '7') + " height 700");
     },
     {"ERROR: A token in \"config.dat\" is longer than 1023 characters and was cut."},
     [](ProgramRun& run, const std::string&) {
         EXPECT_EQ(800, run.settingsRead.width);
         EXPECT_EQ(700, run.settingsRead.height);
     }},
    {"config_every_keyword_without_value",
     [](const std::string& dir) {
         writeTextFile(dir + "/config.dat",
                       "drivertype\nwidth\nheight\nbitsperpixel\nfullscreen\nantialias\nvsync\n"
                       "backgroundrendering\nscreenshotquality\n");
     },
     // Each keyword is named as having no value, none taking the next as its value.
     {"ERROR: Keyword \"drivertype\" in \"config.dat\" has no value.",
      "ERROR: Keyword \"height\" in \"config.dat\" has no value.",
      "ERROR: Keyword \"screenshotquality\" at the end of \"config.dat\" has no value."},
     expectDefaultSettings},
    {"config_unsupported_renderer",
     [](const std::string& dir) { writeTextFile(dir + "/config.dat", "drivertype vulkan\r\n"); },
     {"ERROR: Unknown driver type used \"vulkan\"!"},
     expectDefaultSettings},

    // A working folder that refuses writes.
    {"read_only_folder",
     [](const std::string& dir) { writeTextFile(dir + "/config.dat", "screenshotquality 40\r\n"); },
     // The screenshot fails when its file is made (read-only mount) or written (no picture on
     // the NULL renderer); either way the log names the file.
     {"/orbivane-", "could not be written.", "ERROR: Cannot save \"config.dat\""},
     saveAndShoot,
     true},

    // The media archive.
    {"data_dat_missing",
     [](const std::string& dir) { remove((dir + "/data.dat").c_str()); },
     {"ERROR: Media archive \"data.dat\" could not be opened",
      "ERROR: texture file \"textures/whole.png\" of object Sun could not be loaded!"},
     nullptr},
    {"data_dat_empty",
     [](const std::string& dir) { writeTextFile(dir + "/data.dat", ""); },
     {"ERROR: Media archive \"data.dat\" could not be opened"},
     nullptr},
    {"data_dat_truncated",
     [](const std::string& dir) {
         writeTextFile(dir + "/data.dat", readTextFile(robustData + "/data-truncated.dat"));
     },
     {"ERROR: texture file \"textures/cut.png\" of object Moon could not be loaded!"},
     [](ProgramRun&, const std::string&) {
         // The member before the cut still loads.
         GameObject* sun = appContext.map->findObject("Sun");
         ASSERT_NE(nullptr, sun);
         EXPECT_NE(nullptr, sun->node->getMaterial(0).getTexture(0));
     }},

    // Map files.
    {"map_not_xml",
     [](const std::string& dir) {
         writeTextFile(dir + "/maps/sun.xml", readTextFile(robustData + "/maps/not-xml.xml"));
     },
     {"ERROR: Map file maps/sun.xml holds no XML element!"},
     nullptr},
    {"map_empty",
     [](const std::string& dir) { writeTextFile(dir + "/maps/sun.xml", ""); },
     {"ERROR: Map file maps/sun.xml holds no XML element!"},
     nullptr},
    {"map_nested_100000_levels",
     [](const std::string& dir) {
         writeTextFile(dir + "/maps/sun.xml", repeat("<a>", 100000) +
                                                  "<billboard><object><name value=\"Deep\"/>"
                                                  "</object></billboard>" +
                                                  repeat("</a>", 100000));
     },
     {"Billboard Deep loaded."},
     nullptr},
    {"map_kinds_nested_100000_levels",
     // Every end tag named like a kind starts another object: far more than the scene holds.
     [](const std::string& dir) {
         writeTextFile(dir + "/maps/sun.xml",
                       repeat("<light>", 100000) + repeat("</light>", 100000));
     },
     {"ERROR: map file maps/sun.xml: the scene already holds 10000 objects"},
     [](ProgramRun&, const std::string&) {
         EXPECT_EQ(GameMap::maxObjects, appContext.map->getObjectCount());
     }},
    {"map_kind_without_end_tag",
     [](const std::string& dir) {
         writeTextFile(dir + "/maps/sun.xml", readTextFile(robustData + "/maps/unclosed-kind.xml"));
     },
     {"ERROR: \"light\" element in map file maps/sun.xml has no end tag; it took the rest of "
      "the file!",
      "Light Swallowed loaded."},
     nullptr},

    // Point clouds.
    {"cloud_zero_spans",
     [](const std::string& dir) {
         writeSunMap(dir, cloudMap("<radiusrange from=\"5\" to=\"5\"/>"
                                   "<heightrange from=\"0\" to=\"0\"/>"
                                   "<brightrange from=\"0.5\" to=\"0.5\"/>"));
     },
     {"ERROR: radiusrange 5 to 5 of point cloud Belt is less than 1 wide",
      "ERROR: heightrange 0 to 0 of point cloud Belt is less than 1 wide",
      "ERROR: brightrange 0.5 to 0.5 of point cloud Belt is less than 1/255 wide"},
     [](ProgramRun&, const std::string&) { EXPECT_EQ(100u, beltPointCount()); }},
    {"cloud_zero_texture_count",
     [](const std::string& dir) {
         writeSunMap(dir, cloudMap("<billboards everypointat=\"10\" textures=\"star%d.png\" "
                                   "texturescount=\"0\"/>"));
     },
     {"ERROR: billboards of point cloud Belt have texturescount 0; texture number 0 is used!"},
     nullptr},
    {"cloud_pattern_with_s",
     [](const std::string& dir) {
         writeSunMap(dir, cloudMap("<volumes everypointat=\"10\" textures=\"rock%s.png\" "
                                   "texturescount=\"3\"/>"));
     },
     {"ERROR: volumes texture pattern \"rock%s.png\" of point cloud Belt is not a file name "
      "with at most one integer conversion; they get no texture!"},
     nullptr},
    {"cloud_pattern_with_n",
     [](const std::string& dir) {
         writeSunMap(dir, cloudMap("<billboards everypointat=\"10\" textures=\"star%n.png\" "
                                   "texturescount=\"3\"/>"));
     },
     {"ERROR: billboards texture pattern \"star%n.png\" of point cloud Belt is not a file name "
      "with at most one integer conversion; they get no texture!"},
     nullptr},
    {"cloud_minus_5_points",
     [](const std::string& dir) { writeSunMap(dir, cloudMap("<points count=\"-5\"/>")); },
     {"ERROR: point cloud Belt asks for -5 points; it gets none!"},
     [](ProgramRun&, const std::string&) { EXPECT_EQ(0u, beltPointCount()); }},
    {"cloud_10_million_points",
     [](const std::string& dir) {
         writeSunMap(dir, cloudMap("<points count=\"10000000\"/>"
                                   "<billboards everypointat=\"1\" textures=\"s%d.png\" "
                                   "texturescount=\"2\"/>"));
     },
     {"ERROR: point cloud Belt asks for 10000000 points; only 2000000 are generated!",
      "ERROR: point cloud Belt asks for 2000000 billboards; only the first 10000 are made!"},
     [](ProgramRun&, const std::string&) {
         // About 80 MB: 36-byte vertices and 4-byte indices for two million points.
         EXPECT_EQ(2000000u, beltPointCount());
         EXPECT_EQ(10000u, belt()->meshNode->getChildren().size());
     }},

    // The description file.
    {"descriptions_100_items_20_keys",
     [](const std::string& dir) {
         std::string xml = "<descriptions>";
         for (int i = 0; i < 100; ++i) {
             xml += "<item><title value=\"T" + std::to_string(i) + "\"/>";
             for (int k = 0; k < (i == 0 ? 20 : 1); ++k)
                 xml += "<key value=\"K" + std::to_string(i) + "_" + std::to_string(k) + "\"/>";
             xml += "Text</item>";
         }
         writeTextFile(dir + "/maps/_descriptions.xml", xml + "</descriptions>");
     },
     {"has an item with more than 8 keys; key \"K0_8\" and the further ones are ignored!",
      "has more than 64 items; the rest are ignored!"},
     nullptr},
    {"descriptions_key_of_10000_characters",
     [](const std::string& dir) {
         writeTextFile(dir + "/maps/_descriptions.xml",
                       "<descriptions><item><title value=\"Long\"/><key value=\"" +
                           std::string(10000, 'k') + "\"/>Text</item></descriptions>");
     },
     // The label look-up names the key; the log line is cut at its buffer.
     {"ERROR: object kkkkkkkk"},
     [](ProgramRun&, const std::string&) {
         core::stringc title, text;
         loadedDescriptions()->lookupDescription(core::stringc(std::string(10000, 'k').c_str()),
                                                 title, text);
         EXPECT_EQ(core::stringc("Text"), text);
     }},
};

class FaultCatalogue : public testing::TestWithParam<FaultCase> {};

TEST_P(FaultCatalogue, ProgramLogsTheFaultAndStaysUsable) {
    const FaultCase& c = GetParam();
    const std::string dir = makeWorkFolder(c.name, robustData + "/media");
    writeTextFile(dir + "/config.dat", "width 800\r\n");
    c.prepare(dir);
    if (c.readOnly) {
        folderMountedReadOnly = makeFolderReadOnly(dir);
        if (!folderMountedReadOnly) // a folder in the temporary file's place refuses the save
            mkdir((dir + "/config.dat.tmp").c_str(), 0755);
    }
    ProgramRun run(dir);
    std::string log = run.start();
    ASSERT_TRUE(run.started) << log;
    // Past the one-second fade-in (1000 timer milliseconds), which covers the interface.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(run.pass(600)) << "frame " << i;
    if (c.check)
        log += TestEngine::captureLog([&] { c.check(run, dir); });
    for (const std::string& text : c.logged)
        EXPECT_NE(log.find(text), std::string::npos) << "missing in the log: " << text << "\n"
                                                     << log.substr(0, 4000);
    if (c.readOnly && folderMountedReadOnly) {
        EXPECT_NE(log.find("Read-only file system"), std::string::npos);
    }
    EXPECT_TRUE(run.endsOnEscape()) << "Escape did not end the program";
    run.shutDown();
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultCatalogue, testing::ValuesIn(faultCases),
                         [](const testing::TestParamInfo<FaultCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
