// The point cloud object: its node and the "pointcloud" element's parameters.
#include "map/MapTestSupport.h"
#include "objects/GamePointcloudObject.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace irr;

namespace {

class PointcloudObjectTest : public ::testing::Test {
  protected:
    TestEngine engine;

    // Reads one element and returns the error lines it logged.
    std::string load(GamePointcloudObject* cloud, const std::string& body) {
        XmlText xml("<pointcloud>" + body + "</pointcloud><after/>");
        xml.skipPast("pointcloud");
        std::string log = TestEngine::captureLog([&] { cloud->loadElement(xml.reader()); });
        EXPECT_EQ("after", xml.nextNodeName());
        return errorLines(log);
    }
};

TEST_F(PointcloudObjectTest, NodeBeforeAnyElement) {
    GamePointcloudObject* cloud = registerNew<GamePointcloudObject>();
    EXPECT_EQ(5, cloud->kind);
    EXPECT_EQ(cloud->meshNode, cloud->node);
    EXPECT_EQ(1001, cloud->node->getID());
    EXPECT_EQ(0u, cloud->meshNode->getMesh()->getMeshBuffer(0)->getVertexCount());
    EXPECT_TRUE(cloud->node->getMaterial(0).PointCloud);
    EXPECT_FALSE(cloud->node->getMaterial(0).BackfaceCulling);
    EXPECT_EQ(scene::EAC_BOX, cloud->node->getAutomaticCulling());
}

struct ParamCase {
    const char* what;
    const char* body;
    u32 points;
    core::aabbox3df box;
    size_t volumes;
    const char* log;
};

const ParamCase paramCases[] = {
    {"no children: the defaults", "", 100, {-100, -10, -100, 100, 10, 100}, 0, ""},
    {"radius range with only to",
     R"(<radiusrange to="500"/>)",
     100,
     {-500, -10, -500, 500, 10, 500},
     0,
     ""},
    {"height range with only from",
     R"(<heightrange from="-5"/>)",
     100,
     {-100, -5, -100, 100, 0, 100},
     0,
     ""},
    {"the second points child wins",
     R"(<points count="10"/><points count="20"/>)",
     20,
     {-100, -10, -100, 100, 10, 100},
     0,
     ""},
    {"a value child with an end tag sets its group to 0",
     R"(<points count="50"></points><radiusrange from="1" to="9"></radiusrange>)",
     0,
     {0, -10, 0, 0, 10, 0},
     0,
     "ERROR: radiusrange 0 to 0 of point cloud Object_1001 is less than 1 wide; every point gets "
     "the radius 0!\n"},
    {"volumes without texture count",
     R"(<volumes everypointat="10" textures="v%d.png"/>)",
     100,
     {-100, -10, -100, 100, 10, 100},
     10,
     "ERROR: volumes of point cloud Object_1001 have texturescount 0; texture number 0 is "
     "used!\n"},
    {"unknown and differently cased children are skipped",
     R"(<Points count="5"/><stars/>)",
     100,
     {-100, -10, -100, 100, 10, 100},
     0,
     ""},
};

TEST_F(PointcloudObjectTest, ParametersFromTheElement) {
    for (const ParamCase& c : paramCases) {
        SCOPED_TRACE(c.what);
        TestEngine::captureLog([] { delete appContext.map; });
        appContext.map = new GameMap();
        GamePointcloudObject* cloud = registerNew<GamePointcloudObject>();
        EXPECT_EQ(c.log, load(cloud, c.body));
        EXPECT_EQ(c.points, cloud->meshNode->getMesh()->getMeshBuffer(0)->getVertexCount());
        EXPECT_EQ(c.box, cloud->meshNode->getMesh()->getBoundingBox());
        EXPECT_EQ(c.volumes, cloud->node->getChildren().size());
    }
}

TEST_F(PointcloudObjectTest, MaterialOfTheElementReachesCloudAndVolumes) {
    GamePointcloudObject* cloud = registerNew<GamePointcloudObject>();
    load(cloud, R"(<volumes everypointat="50" textures="v.png" texturescount="1"/>
        <material><type value="EMT_TRANSPARENT_VERTEX_ALPHA"/>
                  <emissivecolor r="1" g="0" b="0" a="1"/></material>
        <object><name value="Belt"/><position y="4"/></object>
        <rotationanimator><rotation y="1"/></rotationanimator>)");
    EXPECT_EQ(core::stringc("Belt"), cloud->name);
    EXPECT_EQ(core::vector3df(0, 4, 0), cloud->node->getPosition());
    EXPECT_EQ(1u, cloud->node->getAnimators().size());
    const video::SMaterial& material = cloud->meshNode->getMaterial(0);
    EXPECT_EQ(video::EMT_TRANSPARENT_VERTEX_ALPHA, material.MaterialType);
    EXPECT_TRUE(material.PointCloud);
    EXPECT_EQ(1u, cloud->meshNode->getMaterialCount());
    ASSERT_EQ(2u, cloud->node->getChildren().size());
    for (scene::ISceneNode* volume : cloud->node->getChildren()) {
        EXPECT_EQ(video::EMT_TRANSPARENT_VERTEX_ALPHA, volume->getMaterial(0).MaterialType);
        EXPECT_EQ(video::SColor(255, 255, 0, 0), volume->getMaterial(0).EmissiveColor);
        EXPECT_FALSE(volume->getMaterial(0).PointCloud);
    }
}

TEST_F(PointcloudObjectTest, NullReaderGeneratesTheDefaultCloud) {
    GamePointcloudObject* cloud = registerNew<GamePointcloudObject>();
    cloud->loadElement(nullptr);
    EXPECT_EQ(100u, cloud->meshNode->getMesh()->getMeshBuffer(0)->getVertexCount());
}

} // namespace
