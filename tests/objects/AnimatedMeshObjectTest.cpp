// The animated mesh object: mesh loading, its node and the "animatedmesh" element.
#include "map/MapTestSupport.h"
#include "objects/GameAnimatedMeshObject.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace irr;

namespace {

class AnimatedMeshObjectTest : public ::testing::Test {
  protected:
    TestEngine engine;
    const core::stringc meshFile = testDataPath("objects/twomaterials.obj").c_str();
};

TEST_F(AnimatedMeshObjectTest, ElementWithoutChildren) {
    GameAnimatedMeshObject* mesh = registerNew<GameAnimatedMeshObject>(meshFile);
    XmlText xml("<animatedmesh></animatedmesh><after/>");
    xml.skipPast("animatedmesh");
    mesh->loadElement(xml.reader());
    ASSERT_NE(nullptr, mesh->node);
    EXPECT_EQ(mesh->animatedMeshNode, mesh->node);
    EXPECT_EQ(3, mesh->kind);
    EXPECT_EQ(1001, mesh->node->getID());
    EXPECT_EQ(core::stringc("Object_1001"), mesh->name);
    EXPECT_EQ(appContext.smgr->getRootSceneNode(), mesh->node->getParent());
    EXPECT_EQ(core::vector3df(0, 0, 0), mesh->node->getPosition());
    EXPECT_EQ(core::vector3df(1, 1, 1), mesh->node->getScale());
    EXPECT_EQ(2u, mesh->node->getMaterialCount());
    EXPECT_TRUE(mesh->node->getAnimators().empty());
    EXPECT_EQ("after", xml.nextNodeName());
}

TEST_F(AnimatedMeshObjectTest, ChildrenApplyInFileOrder) {
    GameAnimatedMeshObject* mesh = registerNew<GameAnimatedMeshObject>(meshFile);
    XmlText xml(R"(<animatedmesh>
        <material><type value="EMT_SPHERE_MAP"/></material>
        <material><type value="EMT_LIGHTMAP"/></material>
        <rotationanimator><rotation y="1"/></rotationanimator>
        <rotationanimator><rotation x="1"/></rotationanimator>
        <Object><name value="Skipped"/></Object>
        </animatedmesh>)");
    xml.skipPast("animatedmesh");
    mesh->loadElement(xml.reader());
    EXPECT_EQ(video::EMT_LIGHTMAP, mesh->node->getMaterial(1).MaterialType);
    EXPECT_EQ(2u, animatorsOfType(mesh->node, scene::ESNAT_ROTATION).size());
    // "Object" is no child name, but the "name" inside it is no child of animatedmesh either.
    EXPECT_EQ(core::stringc("Object_1001"), mesh->name);
}

TEST_F(AnimatedMeshObjectTest, MissingMeshGivesAnObjectWithoutNode) {
    struct Case {
        const char* file;
        const char* log;
    } cases[] = {
        {"no-such-mesh.obj",
         "ERROR: mesh file \"no-such-mesh.obj\" of object Object_1001 could not be loaded!\n"},
        {"", "ERROR: mesh file \"\" of object Object_1002 could not be loaded!\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        GameAnimatedMeshObject* mesh = nullptr;
        std::string log =
            TestEngine::captureLog([&] { mesh = registerNew<GameAnimatedMeshObject>(c.file); });
        EXPECT_EQ(c.log, errorLines(log));
        EXPECT_EQ(nullptr, mesh->node);
        EXPECT_EQ(nullptr, mesh->animatedMeshNode);
        XmlText xml(R"(<animatedmesh><object><name value="Ghost"/><scale x="2"/></object>
            <material><type value="EMT_SOLID"/><diffusecolor r="1"/></material>
            <rotationanimator><rotation y="1"/></rotationanimator>
            <flycircleanimator></flycircleanimator>
            </animatedmesh><after/>)");
        xml.skipPast("animatedmesh");
        log = TestEngine::captureLog([&] { mesh->loadElement(xml.reader()); });
        EXPECT_EQ("", errorLines(log));
        EXPECT_EQ(core::stringc("Ghost"), mesh->name);
        EXPECT_EQ("after", xml.nextNodeName());
    }
}

} // namespace
