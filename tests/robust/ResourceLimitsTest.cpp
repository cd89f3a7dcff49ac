// The limits that keep the scene's memory bounded whatever the map files ask for: the number
// search stays exact with any numbers, and the clouds share one budget of points.
#include "map/GameMap.h"
#include "map/GameObject.h"
#include "objects/GameBillboardObject.h"
#include "objects/GamePointcloudObject.h"
#include "scene/MapLoader.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace irr;

namespace {

struct NumberCase {
    std::vector<s32> ids; // the numbers the objects have
    s32 free;
};

TEST(ResourceLimits, FreeNumberIsTheSmallestUnusedFrom1001) {
    const NumberCase cases[] = {
        {{}, 1001},
        {{1001, 1002, 1003}, 1004},
        {{1001, 1003}, 1002},
        {{1003, 1002, 1001}, 1004},
        {{5, -1, 1001, 2000000000}, 1002},
        {{1002, 1002}, 1001},
    };
    for (const NumberCase& c : cases) {
        TestEngine engine;
        for (s32 id : c.ids) {
            GameObject* object = new GameBillboardObject();
            object->id = id;
            appContext.map->addObject(object);
        }
        EXPECT_EQ(c.free, appContext.map->getFreeObjectId()) << c.ids.size() << " objects";
    }
}

TEST(ResourceLimits, CloudsShareOneBudgetOfPoints) {
    GameMap map;
    const s32 perCloud = GamePointcloudObject::maxPointCount;
    for (s64 taken = 0; taken + perCloud <= GameMap::maxScenePoints; taken += perCloud)
        EXPECT_EQ(perCloud, map.takeCloudPoints(perCloud));
    EXPECT_EQ(GameMap::maxScenePoints % perCloud, map.takeCloudPoints(perCloud));
    EXPECT_EQ(0, map.takeCloudPoints(1));
    EXPECT_EQ(0, map.takeCloudPoints(-5));
}

// Takes all of the budget but left points, a cloud's portion at a time.
void spendBudgetBut(GameMap& map, s64 left) {
    for (s64 rest = GameMap::maxScenePoints - left; rest > 0;)
        rest -= map.takeCloudPoints(
            static_cast<s32>(std::min<s64>(rest, GamePointcloudObject::maxPointCount)));
}

TEST(ResourceLimits, ACloudBeyondTheBudgetGetsWhatIsLeft) {
    TestEngine engine;
    spendBudgetBut(*appContext.map, 10);
    GamePointcloudObject* cloud = new GamePointcloudObject();
    appContext.map->addObject(cloud);
    cloud->name = "Late";
    PointcloudParams params;
    std::string log = TestEngine::captureLog([&] { cloud->buildCloud(params); });
    EXPECT_NE(log.find("ERROR: point cloud Late asks for 100 points; only 10 are generated!"),
              std::string::npos)
        << log;
    EXPECT_EQ(10u, cloud->meshNode->getMesh()->getMeshBuffer(0)->getVertexCount());
}

// A registry with limits of its own holds a map to them, not to the program's: objects, points
// of one cloud and of all, billboards and volumes.
TEST(ResourceLimits, ARegistryHoldsAMapToItsOwnLimits) {
    TestEngine engine;
    delete appContext.map;
    appContext.map = new GameMap(SceneLimits{3, 150, 100, 2, 1});
    const std::string dir = makeScratchDir("own-limits");
    const std::string cloud = "<pointcloud><object><name value=\"C\"/></object>"
                              "<points count=\"120\"/><billboards everypointat=\"10\"/>"
                              "<volumes everypointat=\"10\"/></pointcloud>";
    writeTextFile(dir + "/map.xml",
                  "<map>" + cloud + cloud + "<light></light><light></light></map>");
    std::string log =
        TestEngine::captureLog([&] { loadMap(*appContext.map, (dir + "/map.xml").c_str()); });

    ASSERT_EQ(3, appContext.map->getObjectCount());
    const u32 points[] = {100, 50};
    for (s32 i = 0; i < 2; ++i) {
        auto* cloud = static_cast<GamePointcloudObject*>(appContext.map->getObject(i));
        EXPECT_EQ(points[i], cloud->meshNode->getMesh()->getMeshBuffer(0)->getVertexCount());
        EXPECT_EQ(3u, cloud->meshNode->getChildren().size()) << "two billboards, one volume";
    }
    for (const char* line :
         {"ERROR: point cloud C asks for 120 points; only 100 are generated!",
          "ERROR: point cloud C asks for 120 points; only 50 are generated!",
          "ERROR: point cloud C asks for 10 billboards; only the first 2 are made!",
          "ERROR: point cloud C asks for 10 volumes; only the first 1 are made!",
          "the scene already holds 3 objects; \"light\" and every further kind element are "
          "skipped!"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
}

} // namespace
