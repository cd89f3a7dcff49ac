// The sky box object: the "skybox" element and the creation of its node.
#include "map/MapTestSupport.h"
#include "objects/GameSkyboxObject.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <set>

using namespace irr;

namespace {

class SkyboxObjectTest : public ::testing::Test {
  protected:
    TestEngine engine;
    std::string dir = makeScratchDir("skybox");

    void SetUp() override {
        writeTestImages(dir, {"top.png", "bottom.png", "left.png", "right.png", "front.png",
                              "back.png", "other.png"});
    }

    // The file names of the textures on the sky box's faces; "" for a face without texture.
    std::multiset<std::string> faceTextures(scene::ISceneNode* node) {
        std::multiset<std::string> names;
        for (u32 i = 0; i < node->getMaterialCount(); ++i) {
            video::ITexture* texture = node->getMaterial(i).getTexture(0);
            std::string name = texture ? texture->getName().getPath().c_str() : "";
            if (name.rfind(dir, 0) == 0)
                name = name.substr(dir.size() + 1);
            names.insert(name);
        }
        return names;
    }

    GameSkyboxObject* load(const std::string& body) {
        std::string text = "<skybox>" + body + "</skybox><after/>";
        for (size_t at; (at = text.find("DIR/")) != std::string::npos;)
            text.replace(at, 4, dir + "/");
        GameSkyboxObject* skybox = registerNew<GameSkyboxObject>();
        XmlText xml(text);
        xml.skipPast("skybox");
        TestEngine::captureLog([&] { skybox->loadElement(xml.reader()); });
        EXPECT_EQ("after", xml.nextNodeName());
        return skybox;
    }
};

TEST_F(SkyboxObjectTest, SixSides) {
    GameSkyboxObject* skybox =
        load(R"(<top texture="DIR/top.png"/><bottom texture="DIR/bottom.png"/>
        <left texture="DIR/left.png"/><right texture="DIR/right.png"/>
        <front texture="DIR/front.png"/><back texture="DIR/back.png"/>)");
    ASSERT_NE(nullptr, skybox->node);
    EXPECT_EQ(4, skybox->kind);
    EXPECT_EQ(1001, skybox->node->getID());
    EXPECT_EQ(scene::ESNT_SKY_BOX, skybox->node->getType());
    EXPECT_EQ((std::multiset<std::string>{"back.png", "bottom.png", "front.png", "left.png",
                                          "right.png", "top.png"}),
              faceTextures(skybox->node));
    EXPECT_FALSE(appContext.clearBackBuffer);
}

TEST_F(SkyboxObjectTest, SideCases) {
    struct Case {
        const char* what;
        const char* body;
        std::multiset<std::string> faces;
    } cases[] = {
        {"only top and bottom",
         R"(<top texture="DIR/top.png"/><bottom texture="DIR/bottom.png"/>)",
         {"", "", "", "", "bottom.png", "top.png"}},
        {"the last name of a side wins",
         R"(<top texture="DIR/other.png"/><top texture="DIR/top.png"/>)",
         {"", "", "", "", "", "top.png"}},
        {"a side with an end tag loses its name",
         R"(<top texture="DIR/top.png"></top>)",
         {"", "", "", "", "", ""}},
        {"object and material children are skipped with their own children",
         R"(<object><name value="Sky"/><top texture="DIR/top.png"/></object>
            <material><texture file="DIR/other.png"/></material>)",
         {"", "", "", "", "", "top.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSkyboxObject* skybox = load(c.body);
        ASSERT_NE(nullptr, skybox->node);
        EXPECT_EQ(c.faces, faceTextures(skybox->node));
        EXPECT_EQ(core::stringc("Object_") + core::stringc(skybox->id), skybox->name);
        EXPECT_EQ(core::vector3df(0, 0, 0), skybox->node->getPosition());
    }
    EXPECT_EQ(4, appContext.smgr->getRootSceneNode()->getChildren().size());
}

TEST_F(SkyboxObjectTest, MipMapSettingIsRestored) {
    for (bool mipMaps : {true, false}) {
        appContext.driver->setTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS, mipMaps);
        load(R"(<top texture="DIR/top.png"/>)");
        EXPECT_EQ(mipMaps, appContext.driver->getTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS));
    }
}

TEST_F(SkyboxObjectTest, NullReaderStillCreatesTheSkybox) {
    GameSkyboxObject* skybox = registerNew<GameSkyboxObject>();
    EXPECT_EQ(nullptr, skybox->node);
    TestEngine::captureLog([&] { skybox->loadElement(nullptr); });
    ASSERT_NE(nullptr, skybox->node);
    EXPECT_EQ((std::multiset<std::string>{"", "", "", "", "", ""}), faceTextures(skybox->node));
}

} // namespace
