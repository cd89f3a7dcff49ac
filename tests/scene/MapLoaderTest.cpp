// Loading map files into the registry: kind dispatch, log lines, order and look-ups.
#include "scene/MapLoader.h"
#include "map/GameMap.h"
#include "map/GameObject.h"
#include "map/MapTestSupport.h"
#include "objects/GameBillboardObject.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace irr;

namespace {

class MapLoaderTest : public ::testing::Test {
  protected:
    TestEngine engine;

    // Loads a fixture and returns the program's own log lines (the engine's are left out).
    static std::string load(const std::string& fixture) {
        std::string path = testDataPath("map/" + fixture);
        std::string log = TestEngine::captureLog([&] { loadMap(*appContext.map, path.c_str()); });
        std::istringstream lines(log);
        std::string kept;
        const char* ours[] = {"Map ",       "ERROR: ",       "Skybox ",    "Light ",
                              "Billboard ", "AnimatedMesh ", "Pointcloud "};
        for (std::string line; std::getline(lines, line);)
            for (const char* prefix : ours)
                if (line.rfind(prefix, 0) == 0)
                    kept += line + "\n";
        size_t at;
        while ((at = kept.find(path)) != std::string::npos)
            kept.replace(at, path.size(), fixture);
        return kept;
    }

    static GameObject* object(s32 index) { return appContext.map->getObject(index); }
};

TEST_F(MapLoaderTest, FileWithoutKindsRegistersNothing) {
    EXPECT_EQ("Map empty.xml loading started...\nMap empty.xml loaded.\n", load("empty.xml"));
    EXPECT_EQ(0, appContext.map->getObjectCount());
}

TEST_F(MapLoaderTest, MissingFileIsReportedBetweenBothLines) {
    EXPECT_EQ("Map nothing-here.xml loading started...\n"
              "ERROR: Map file nothing-here.xml could not be opened!\n"
              "Map nothing-here.xml loaded.\n",
              load("nothing-here.xml"));
    EXPECT_EQ(0, appContext.map->getObjectCount());
}

TEST_F(MapLoaderTest, EveryKindAtAnyDepthInFileOrder) {
    EXPECT_EQ("Map kinds.xml loading started...\n"
              "Skybox loaded.\n"
              "Light Object_1002 loaded.\n"
              "Billboard Sun loaded.\n"
              "Pointcloud Belt loaded.\n"
              "ERROR: mesh file \"missing-mesh.obj\" of object Object_1005 could not be loaded!\n"
              "AnimatedMesh Ghost loaded.\n"
              "Map kinds.xml loaded.\n",
              load("kinds.xml"));
    ASSERT_EQ(5, appContext.map->getObjectCount());
    const s32 kinds[] = {4, 1, 2, 5, 3};
    for (s32 i = 0; i < 5; ++i) {
        EXPECT_EQ(1001 + i, object(i)->id);
        EXPECT_EQ(kinds[i], object(i)->kind);
    }
    EXPECT_EQ(core::stringc("Object_1001"), object(0)->name);
    EXPECT_EQ(object(2)->node, object(3)->node->getParent());
    EXPECT_EQ(nullptr, object(4)->node);
}

TEST_F(MapLoaderTest, KindWrittenAsEmptyElementSwallowsFollowingElements) {
    EXPECT_EQ("Map emptyelement.xml loading started...\n"
              "Billboard Swallowed loaded.\n"
              "Light Lamp loaded.\n"
              "Map emptyelement.xml loaded.\n",
              load("emptyelement.xml"));
    ASSERT_EQ(2, appContext.map->getObjectCount());
    auto* billboard = static_cast<GameBillboardObject*>(object(0));
    EXPECT_EQ(core::dimension2d<f32>(40, 20), billboard->billboardNode->getSize());
}

TEST_F(MapLoaderTest, EveryKindWrittenAsEmptyElementReadsOnToItsEndTag) {
    const std::string mesh = testDataPath("objects/twomaterials.obj");
    struct Case {
        const char* start; // the empty kind element
        const char* end;
        const char* inner; // a kind element inside, which is never created
        const char* loaded;
    } cases[] = {
        {"<billboard/>", "</billboard>", "light", "Billboard Inner loaded."},
        {"<light/>", "</light>", "billboard", "Light Inner loaded."},
        {"<pointcloud/>", "</pointcloud>", "light", "Pointcloud Inner loaded."},
        {"<animatedmesh file='MESH'/>", "</animatedmesh>", "light", "AnimatedMesh Inner loaded."},
        {"<skybox/>", "</skybox>", "light", "Skybox loaded."},
    };
    const std::string dir = makeScratchDir("empty-kinds");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        const s32 before = appContext.map->getObjectCount();
        std::string start = c.start;
        if (start.find("MESH") != std::string::npos)
            start.replace(start.find("MESH"), 4, mesh);
        const std::string inner = c.inner;
        writeTextFile(dir + "/map.xml",
                      "<map>" + start + "<" + inner + "><object><name value='Inner'/></object></" +
                          inner + ">" + c.end +
                          "<billboard><object><name value='After'/></object></billboard></map>");
        std::string log =
            TestEngine::captureLog([&] { loadMap(*appContext.map, (dir + "/map.xml").c_str()); });
        EXPECT_NE(std::string::npos,
                  log.find(std::string(c.loaded) + "\nBillboard After loaded.\n"))
            << log;
        EXPECT_EQ(before + 2, appContext.map->getObjectCount());
    }
}

TEST_F(MapLoaderTest, FindObjectReturnsTheFirstOfTwins) {
    load("twins.xml");
    GameObject* found = appContext.map->findObject("Twin");
    ASSERT_NE(nullptr, found);
    EXPECT_EQ(object(0), found);
    EXPECT_EQ(1.0f, found->node->getPosition().X);
    std::string log =
        TestEngine::captureLog([&] { EXPECT_EQ(nullptr, appContext.map->findObject("twin")); });
    EXPECT_EQ("ERROR: object twin not found!\n", log);
}

TEST_F(MapLoaderTest, ParentsComeFromEarlierFilesNotFromLaterObjects) {
    load("parents-first.xml");
    EXPECT_EQ("Map parents-second.xml loading started...\n"
              "Billboard Earth loaded.\n"
              "ERROR: object Later not found!\n"
              "Billboard Moon loaded.\n"
              "Billboard Later loaded.\n"
              "Map parents-second.xml loaded.\n",
              load("parents-second.xml"));
    ASSERT_EQ(4, appContext.map->getObjectCount());
    EXPECT_EQ(object(0)->node, object(1)->node->getParent());
    EXPECT_EQ(appContext.smgr->getRootSceneNode(), object(2)->node->getParent());
    EXPECT_EQ(1004, object(3)->id);
}

} // namespace
