// The "material" element and its name converters.
#include "map/EngineNames.h"
#include "map/GameObject.h"
#include "map/MapTestSupport.h"
#include "objects/GameAnimatedMeshObject.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace irr;

namespace {

class MaterialReaderTest : public ::testing::Test {
  protected:
    TestEngine engine;
};

struct NameCase {
    const char* text;
    s32 value; // unknownEngineName for a bad name
    const char* log;
};

const NameCase typeCases[] = {
    {"EMT_SOLID", video::EMT_SOLID, ""},
    {"emt_solid", video::EMT_SOLID, ""},
    {"Emt_Transparent_Add_Color", video::EMT_TRANSPARENT_ADD_COLOR, ""},
    {"EMT_PARALLAX_MAP_TRANSPARENT_VERTEX_ALPHA", video::EMT_PARALLAX_MAP_TRANSPARENT_VERTEX_ALPHA,
     ""},
    {"EMT_SOLID ", unknownEngineName, "ERROR: Bad Material Type name \"EMT_SOLID \"\n"},
    {"solid", unknownEngineName, "ERROR: Bad Material Type name \"SOLID\"\n"},
    {"", unknownEngineName, "ERROR: Bad Material Type name \"\"\n"},
    // Exists in this engine, but map files have no name for it.
    {"EMT_ONETEXTURE_BLEND", unknownEngineName,
     "ERROR: Bad Material Type name \"EMT_ONETEXTURE_BLEND\"\n"},
};

const NameCase flagCases[] = {
    {"EMF_WIREFRAME", video::EMF_WIREFRAME, ""},
    {"emf_lighting", video::EMF_LIGHTING, ""},
    {"Emf_ZWrite_Enable", video::EMF_ZWRITE_ENABLE, ""},
    {"EMF_NORMALIZE_NORMALS", video::EMF_NORMALIZE_NORMALS, ""},
    {"EMF_TEXTURE_WRAP", unknownEngineName, "ERROR: Bad Material Flag name \"EMF_TEXTURE_WRAP\"\n"},
    {"EMF_LIGHTING ", unknownEngineName, "ERROR: Bad Material Flag name \"EMF_LIGHTING \"\n"},
    {"", unknownEngineName, "ERROR: Bad Material Flag name \"\"\n"},
};

TEST_F(MaterialReaderTest, MaterialTypeNames) {
    for (const NameCase& c : typeCases) {
        SCOPED_TRACE(c.text);
        s32 value = 0;
        std::string log =
            TestEngine::captureLog([&] { value = GameObject::getMaterialTypeFromName(c.text); });
        EXPECT_EQ(c.value, value);
        EXPECT_EQ(c.log, log);
    }
}

TEST_F(MaterialReaderTest, MaterialFlagNamesGiveTheEnginesBitValues) {
    EXPECT_EQ(0x8, GameObject::getMaterialFlagFromName("EMF_LIGHTING"));
    for (const NameCase& c : flagCases) {
        SCOPED_TRACE(c.text);
        s32 value = 0;
        std::string log =
            TestEngine::captureLog([&] { value = GameObject::getMaterialFlagFromName(c.text); });
        EXPECT_EQ(c.value, value);
        EXPECT_EQ(c.log, log);
    }
}

TEST_F(MaterialReaderTest, BooleanNames) {
    const NameCase cases[] = {
        {"ON", true, ""},
        {"oN", true, ""},
        {"OFF", false, ""},
        {"Off", false, ""},
        {"true", false, "ERROR: Bad boolean value \"TRUE\"\n"},
        {"1", false, "ERROR: Bad boolean value \"1\"\n"},
        {"ON ", false, "ERROR: Bad boolean value \"ON \"\n"},
        {"", false, "ERROR: Bad boolean value \"\"\n"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.text);
        bool value = !c.value;
        std::string log =
            TestEngine::captureLog([&] { value = GameObject::getBoolFromName(c.text); });
        EXPECT_EQ(c.value != 0, value);
        EXPECT_EQ(c.log, log);
    }
}

// A node with two materials, read with one "material" element.
struct MaterialCase {
    const char* what;
    const char* body;
    void (*expect)(scene::ISceneNode* node);
    const char* log;
};

video::SColor diffuse(scene::ISceneNode* node, u32 i) {
    return node->getMaterial(i).DiffuseColor;
}

bool hasTexture(scene::ISceneNode* node, u32 material, u32 layer) {
    return node->getMaterial(material).getTexture(layer) != nullptr;
}

const MaterialCase materialCases[] = {
    {"type goes to every material", R"(<type value="emt_transparent_add_color"/>)",
     [](scene::ISceneNode* n) {
         EXPECT_EQ(video::EMT_TRANSPARENT_ADD_COLOR, n->getMaterial(0).MaterialType);
         EXPECT_EQ(video::EMT_TRANSPARENT_ADD_COLOR, n->getMaterial(1).MaterialType);
     },
     ""},
    {"the second type wins", R"(<type value="EMT_SPHERE_MAP"/><type value="EMT_LIGHTMAP"/>)",
     [](scene::ISceneNode* n) { EXPECT_EQ(video::EMT_LIGHTMAP, n->getMaterial(1).MaterialType); },
     ""},
    {"a bad type leaves the materials unchanged",
     R"(<type value="EMT_SPHERE_MAP"/><type value="EMT_SOLID "/>)",
     [](scene::ISceneNode* n) { EXPECT_EQ(video::EMT_SPHERE_MAP, n->getMaterial(0).MaterialType); },
     "ERROR: Bad Material Type name \"EMT_SOLID \"\n"},
    {"lighting off in every material", R"(<flag name="EMF_LIGHTING" value="OFF"/>)",
     [](scene::ISceneNode* n) {
         EXPECT_FALSE(n->getMaterial(0).Lighting);
         EXPECT_FALSE(n->getMaterial(1).Lighting);
         EXPECT_TRUE(n->getMaterial(0).ZBuffer);
     },
     ""},
    {"a flag is set by its bit, not by an old ordinal",
     R"(<flag name="EMF_WIREFRAME" value="on"/>)",
     [](scene::ISceneNode* n) {
         EXPECT_TRUE(n->getMaterial(1).Wireframe);
         EXPECT_FALSE(n->getMaterial(1).PointCloud);
     },
     ""},
    {"a bad boolean clears the flag", R"(<flag name="EMF_LIGHTING" value="true"/>)",
     [](scene::ISceneNode* n) { EXPECT_FALSE(n->getMaterial(0).Lighting); },
     "ERROR: Bad boolean value \"TRUE\"\n"},
    {"bad value and bad name: boolean error first, nothing set",
     R"(<flag name="lights" value="yes"/>)",
     [](scene::ISceneNode* n) { EXPECT_TRUE(n->getMaterial(0).Lighting); },
     "ERROR: Bad boolean value \"YES\"\nERROR: Bad Material Flag name \"LIGHTS\"\n"},
    {"texture in layer 2 of every material", R"(<texture file="TINY" layer="2"/>)",
     [](scene::ISceneNode* n) {
         EXPECT_TRUE(hasTexture(n, 0, 2));
         EXPECT_TRUE(hasTexture(n, 1, 2));
         EXPECT_FALSE(hasTexture(n, 0, 0));
     },
     ""},
    {"a texture without layer goes to layer 0", R"(<texture file="TINY"/>)",
     [](scene::ISceneNode* n) { EXPECT_TRUE(hasTexture(n, 1, 0)); }, ""},
    {"layers 4 and -1 set nothing",
     R"(<texture file="TINY" layer="4"/><texture file="TINY" layer="-1"/>)",
     [](scene::ISceneNode* n) {
         for (u32 layer = 0; layer < video::MATERIAL_MAX_TEXTURES; ++layer)
             EXPECT_FALSE(hasTexture(n, 0, layer));
     },
     ""},
    {"a file that cannot be loaded clears the layer",
     R"(<texture file="TINY" layer="1"/><texture file="no-such.png" layer="1"/>)",
     [](scene::ISceneNode* n) { EXPECT_FALSE(hasTexture(n, 0, 1)); },
     "ERROR: texture file \"no-such.png\" of object Colored could not be loaded!\n"},
    {"colour channels: times 256, truncated, limited",
     R"(<diffusecolor r="1" g="0.5" b="0" a="1"/><specularcolor r="0.25" g="-1" b="2" a="0.999"/>)",
     [](scene::ISceneNode* n) {
         EXPECT_EQ(video::SColor(255, 255, 128, 0), diffuse(n, 0));
         EXPECT_EQ(video::SColor(255, 64, 0, 255), n->getMaterial(0).SpecularColor);
     },
     ""},
    {"a colour without alpha has alpha 0", R"(<emissivecolor r="1" g="1" b="1"/>)",
     [](scene::ISceneNode* n) {
         EXPECT_EQ(video::SColor(0, 255, 255, 255), n->getMaterial(0).EmissiveColor);
     },
     ""},
    {"a colour without layer changes only the first material",
     R"(<diffusecolor r="0" g="1" b="0" a="1"/>)",
     [](scene::ISceneNode* n) {
         EXPECT_EQ(video::SColor(255, 0, 255, 0), diffuse(n, 0));
         EXPECT_NE(video::SColor(255, 0, 255, 0), diffuse(n, 1));
     },
     ""},
    {"a colour layer names the material", R"(<diffusecolor r="0" g="1" b="0" a="1" layer="1"/>)",
     [](scene::ISceneNode* n) {
         EXPECT_NE(video::SColor(255, 0, 255, 0), diffuse(n, 0));
         EXPECT_EQ(video::SColor(255, 0, 255, 0), diffuse(n, 1));
     },
     ""},
    {"a colour layer beyond the materials touches nothing",
     R"(<diffusecolor r="0" g="1" b="0" a="1" layer="2"/><emissivecolor r="1" layer="-1"/>)",
     [](scene::ISceneNode* n) {
         EXPECT_NE(video::SColor(255, 0, 255, 0), diffuse(n, 0));
         EXPECT_NE(video::SColor(255, 0, 255, 0), diffuse(n, 1));
     },
     "ERROR: diffusecolor layer 2 is not a material of object Colored!\n"
     "ERROR: emissivecolor layer -1 is not a material of object Colored!\n"},
};

TEST_F(MaterialReaderTest, MaterialChildren) {
    const std::string dir = makeScratchDir("material-reader");
    writeTestImages(dir, {"tiny.png"});
    for (const MaterialCase& c : materialCases) {
        SCOPED_TRACE(c.what);
        // Each node copies the cached mesh's materials, so every case starts from the file's.
        GameObject* object = registerNew<GameAnimatedMeshObject>(
            core::stringc(testDataPath("objects/twomaterials.obj").c_str()));
        ASSERT_NE(nullptr, object->node);
        ASSERT_EQ(2u, object->node->getMaterialCount());
        object->name = "Colored";
        std::string body = c.body;
        for (size_t at; (at = body.find("TINY")) != std::string::npos;)
            body.replace(at, 4, dir + "/tiny.png");
        XmlText xml("<kind><material>" + body + "</material><after/></kind>");
        xml.skipPast("material");
        std::string log = TestEngine::captureLog([&] { object->loadMaterial(xml.reader()); });
        c.expect(object->node);
        if (c.log) {
            EXPECT_EQ(c.log, errorLines(log));
        }
        EXPECT_EQ("after", xml.nextNodeName());
    }
}

TEST_F(MaterialReaderTest, NodelessObjectReadsTheElementAndChangesNothing) {
    GameObject* object = nullptr;
    TestEngine::captureLog([&] { object = registerNew<GameAnimatedMeshObject>(""); });
    XmlText xml(R"(<material><type value="bad"/><flag name="EMF_LIGHTING" value="OFF"/>
                   <diffusecolor r="1" layer="3"/></material><after/>)");
    xml.skipPast("material");
    std::string log = TestEngine::captureLog([&] { object->loadMaterial(xml.reader()); });
    EXPECT_EQ("ERROR: Bad Material Type name \"BAD\"\n", log);
    EXPECT_EQ("after", xml.nextNodeName());
    object->loadMaterial(nullptr);
}

} // namespace
