// The light object: its node, the "light" element and light type names.
#include "map/EngineNames.h"
#include "map/MapTestSupport.h"
#include "objects/GameLightObject.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace irr;

namespace {

class LightObjectTest : public ::testing::Test {
  protected:
    TestEngine engine;
};

struct LightCase {
    const char* what;
    const char* body;
    void (*expect)(GameLightObject* light, const video::SLight& data);
    const char* log;
};

const LightCase lightCases[] = {
    {"no children: a white point light at (1, 1, 1)", "",
     [](GameLightObject* light, const video::SLight& data) {
         EXPECT_EQ(video::ELT_POINT, data.Type);
         EXPECT_EQ(core::vector3df(1, 1, 1), light->node->getPosition());
         EXPECT_EQ(appContext.smgr->getRootSceneNode(), light->node->getParent());
         EXPECT_FLOAT_EQ(100.0f, data.Radius);
         EXPECT_EQ(video::SColorf(1, 1, 1, 1).toSColor(), data.DiffuseColor.toSColor());
         EXPECT_EQ(light->id, light->node->getID());
         EXPECT_EQ(1, light->kind);
     },
     ""},
    {"directional in lower case", R"(<type value="elt_directional"/>)",
     [](GameLightObject*, const video::SLight& data) {
         EXPECT_EQ(video::ELT_DIRECTIONAL, data.Type);
     },
     ""},
    {"point in mixed case after directional",
     R"(<type value="ELT_DIRECTIONAL"/><type value="Elt_Point"/>)",
     [](GameLightObject*, const video::SLight& data) { EXPECT_EQ(video::ELT_POINT, data.Type); },
     ""},
    {"an unknown name keeps the current type",
     R"(<type value="ELT_DIRECTIONAL"/><type value="point"/><type value="ELT_SPOT"/>)",
     [](GameLightObject*, const video::SLight& data) {
         EXPECT_EQ(video::ELT_DIRECTIONAL, data.Type);
     },
     "ERROR: Bad Light Type name \"POINT\"\nERROR: Bad Light Type name \"ELT_SPOT\"\n"},
    {"radius, and the reach that follows from it", R"(<radius value="5000"/>)",
     [](GameLightObject*, const video::SLight& data) {
         EXPECT_FLOAT_EQ(5000.0f, data.Radius);
         EXPECT_FLOAT_EQ(1.0f / 5000.0f, data.Attenuation.Y);
     },
     ""},
    {"a radius without value is 0", R"(<radius/>)",
     [](GameLightObject*, const video::SLight& data) { EXPECT_EQ(0.0f, data.Radius); }, ""},
    {"colours: only the given parts, alpha kept",
     R"(<ambientcolor r="0.2"/><diffusecolor r="0.1" g="0.2" b="0.3"/><specularcolor g="2"/>)",
     [](GameLightObject*, const video::SLight& data) {
         const video::SLight defaults;
         EXPECT_FLOAT_EQ(0.2f, data.AmbientColor.r);
         EXPECT_EQ(0.0f, data.AmbientColor.g);
         EXPECT_EQ(0.0f, data.AmbientColor.b);
         EXPECT_EQ(defaults.AmbientColor.a, data.AmbientColor.a);
         EXPECT_FLOAT_EQ(0.3f, data.DiffuseColor.b);
         EXPECT_EQ(1.0f, data.DiffuseColor.a);
         EXPECT_FLOAT_EQ(2.0f, data.SpecularColor.g); // stored as read, not clamped
     },
     ""},
    {"value children with end tags are matched again without attributes",
     R"(<type value="ELT_DIRECTIONAL"></type><radius value="5"></radius>
        <diffusecolor r="1" g="1" b="1"></diffusecolor>)",
     [](GameLightObject*, const video::SLight& data) {
         EXPECT_EQ(video::ELT_DIRECTIONAL, data.Type);
         EXPECT_EQ(0.0f, data.Radius);
         EXPECT_EQ(0.0f, data.DiffuseColor.r + data.DiffuseColor.g + data.DiffuseColor.b);
     },
     "ERROR: Bad Light Type name \"\"\n"},
    {"shared children; two object elements apply in order",
     R"(<object><name value="Lamp"/><position x="5"/></object>
        <object><rotation x="9"/></object>
        <material><flag name="EMF_LIGHTING" value="OFF"/></material>
        <rotationanimator><rotation y="1"/></rotationanimator>
        <flycircleanimator></flycircleanimator>)",
     [](GameLightObject* light, const video::SLight&) {
         EXPECT_EQ(core::stringc("Lamp"), light->name);
         EXPECT_EQ(core::vector3df(5, 0, 0), light->node->getPosition());
         EXPECT_EQ(core::vector3df(9, 0, 0), light->node->getRotation());
         EXPECT_EQ(0u, light->node->getMaterialCount()); // the flag had nothing to set
         EXPECT_EQ(2u, light->node->getAnimators().size());
     },
     ""},
};

TEST_F(LightObjectTest, LightElement) {
    for (const LightCase& c : lightCases) {
        SCOPED_TRACE(c.what);
        GameLightObject* light = registerNew<GameLightObject>();
        XmlText xml(std::string("<light>") + c.body + "</light><after/>");
        xml.skipPast("light");
        std::string log = TestEngine::captureLog([&] { light->loadElement(xml.reader()); });
        c.expect(light, light->lightNode->getLightData());
        EXPECT_EQ(c.log, errorLines(log));
        EXPECT_EQ("after", xml.nextNodeName());
    }
}

TEST_F(LightObjectTest, TypeNamesMapToThisEnginesEnumerators) {
    EXPECT_EQ(video::ELT_POINT, GameLightObject::lightTypeFromName("elt_point"));
    EXPECT_EQ(video::ELT_DIRECTIONAL, GameLightObject::lightTypeFromName("ELT_DIRECTIONAL"));
    EXPECT_EQ(2, video::ELT_DIRECTIONAL);
    std::string log = TestEngine::captureLog(
        [] { EXPECT_EQ(unknownEngineName, GameLightObject::lightTypeFromName("")); });
    EXPECT_EQ("ERROR: Bad Light Type name \"\"\n", log);
}

TEST_F(LightObjectTest, NullReaderKeepsTheConstructorsSettings) {
    GameLightObject* light = registerNew<GameLightObject>();
    light->loadElement(nullptr);
    EXPECT_FLOAT_EQ(100.0f, light->lightNode->getLightData().Radius);
}

} // namespace
