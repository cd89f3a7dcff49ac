// The "rotationanimator" and "flycircleanimator" elements.
#include "map/GameObject.h"
#include "map/MapTestSupport.h"
#include "objects/GameAnimatedMeshObject.h"
#include "objects/GameBillboardObject.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace irr;

namespace {

class AnimatorReaderTest : public ::testing::Test {
  protected:
    TestEngine engine;
    GameObject* object = registerNew<GameBillboardObject>();
};

struct FlyCircleCase {
    const char* what;
    const char* body;
    core::vector3df center;
    f32 radius;
    f32 speed;
    core::vector3df direction; // as the engine keeps it: normalised
};

const FlyCircleCase flyCircleCases[] = {
    {"no children: the defaults", "", {0, 0, 0}, 100.0f, 0.001f, {0, 1, 0}},
    {"every parameter",
     R"(<center x="1" y="2" z="3"/><radius value="50"/>
       <speed value="0.25"/><direction x="0" y="0" z="2"/>)",
     {1, 2, 3},
     50.0f,
     0.25f,
     {0, 0, 1}},
    {"a direction with only x replaces the whole axis",
     R"(<direction x="1"/>)",
     {0, 0, 0},
     100.0f,
     0.001f,
     {1, 0, 0}},
    {"a center with only z", R"(<center z="-4"/>)", {0, 0, -4}, 100.0f, 0.001f, {0, 1, 0}},
    {"the second radius wins",
     R"(<radius value="10"/><radius value="20"/>)",
     {0, 0, 0},
     20.0f,
     0.001f,
     {0, 1, 0}},
    {"a radius without value is 0", R"(<radius/>)", {0, 0, 0}, 0.0f, 0.001f, {0, 1, 0}},
    {"children of unknown elements count",
     R"(<group><speed value="2"/></group>)",
     {0, 0, 0},
     100.0f,
     2.0f,
     {0, 1, 0}},
};

TEST_F(AnimatorReaderTest, FlyCircleParameters) {
    for (const FlyCircleCase& c : flyCircleCases) {
        SCOPED_TRACE(c.what);
        object->node->removeAnimators();
        XmlText xml(std::string("<flycircleanimator>") + c.body + "</flycircleanimator><after/>");
        xml.skipPast("flycircleanimator");
        object->loadFlyCircleAnimator(xml.reader());
        auto animators = animatorsOfType(object->node, scene::ESNAT_FLY_CIRCLE);
        ASSERT_EQ(1u, object->node->getAnimators().size());
        ASSERT_EQ(1u, animators.size());
        AnimatorParams params = animatorParams(animators[0]);
        EXPECT_EQ(c.center, params.center);
        EXPECT_FLOAT_EQ(c.radius, params.radius);
        EXPECT_FLOAT_EQ(c.speed, params.speed);
        EXPECT_EQ(c.direction, params.direction);
        EXPECT_EQ("after", xml.nextNodeName());
        // The node holds the only reference, so the reader dropped its own.
        EXPECT_EQ(1, animators[0]->getReferenceCount());
    }
}

TEST_F(AnimatorReaderTest, NullReaderStillAttachesTheDefaultCircle) {
    object->loadFlyCircleAnimator(nullptr);
    object->loadRotationAnimator(nullptr);
    auto animators = animatorsOfType(object->node, scene::ESNAT_FLY_CIRCLE);
    ASSERT_EQ(1u, object->node->getAnimators().size());
    EXPECT_FLOAT_EQ(100.0f, animatorParams(animators[0]).radius);
}

struct RotationCase {
    const char* what;
    const char* body;
    std::vector<core::vector3df> rotations;
};

TEST_F(AnimatorReaderTest, RotationAnimators) {
    const RotationCase cases[] = {
        {"none without rotation children", R"(<speed value="1"/>)", {}},
        {"one per rotation child",
         R"(<rotation x="1" y="2" z="3"/><rotation y="0.5"/>)",
         {{1, 2, 3}, {0, 0.5f, 0}}},
        {"a rotation with an end tag is matched twice",
         R"(<rotation y="4"></rotation>)",
         {{0, 4, 0}, {0, 0, 0}}},
    };
    for (const RotationCase& c : cases) {
        SCOPED_TRACE(c.what);
        object->node->removeAnimators();
        XmlText xml(std::string("<rotationanimator>") + c.body + "</rotationanimator><after/>");
        xml.skipPast("rotationanimator");
        object->loadRotationAnimator(xml.reader());
        auto animators = animatorsOfType(object->node, scene::ESNAT_ROTATION);
        EXPECT_EQ(object->node->getAnimators().size(), animators.size());
        ASSERT_EQ(c.rotations.size(), animators.size());
        for (size_t i = 0; i < animators.size(); ++i)
            EXPECT_EQ(c.rotations[i], animatorParams(animators[i]).rotation);
        EXPECT_EQ("after", xml.nextNodeName());
    }
}

TEST_F(AnimatorReaderTest, NodelessObjectReadsBothElementsSafely) {
    GameObject* broken = nullptr;
    TestEngine::captureLog([&] { broken = registerNew<GameAnimatedMeshObject>("none.3ds"); });
    XmlText xml(R"(<k><rotationanimator><rotation y="1"/></rotationanimator>
                   <flycircleanimator><radius value="3"/></flycircleanimator><after/></k>)");
    xml.skipPast("rotationanimator");
    broken->loadRotationAnimator(xml.reader());
    xml.skipPast("flycircleanimator");
    broken->loadFlyCircleAnimator(xml.reader());
    broken->loadFlyCircleAnimator(nullptr);
    EXPECT_EQ("after", xml.nextNodeName());
}

} // namespace
