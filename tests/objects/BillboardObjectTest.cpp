// The billboard object: its node and the "billboard" element.
#include "map/MapTestSupport.h"
#include "objects/GameBillboardObject.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace irr;

namespace {

struct SizeCase {
    const char* what;
    const char* body;
    core::dimension2d<f32> size; // the engine keeps 1 for a side of 0
    bool visible;
};

const SizeCase sizeCases[] = {
    {"no children: 10 by 10", "", {10, 10}, true},
    {"width 40 and height 20", R"(<size width="40" height="20"/>)", {40, 20}, true},
    {"only width: height 0 hides it", R"(<size width="40"/>)", {40, 1}, false},
    {"the later size wins",
     R"(<size width="0" height="2"/><size width="3" height="4"/>)",
     {3, 4},
     true},
    {"a size with an end tag is matched again without attributes",
     R"(<size width="40" height="20"></size>)",
     {1, 1},
     false},
    {"another letter case is skipped", R"(<Size width="40" height="20"/>)", {10, 10}, true},
};

TEST(BillboardObjectTest, BillboardElement) {
    TestEngine engine;
    for (const SizeCase& c : sizeCases) {
        SCOPED_TRACE(c.what);
        GameBillboardObject* billboard = registerNew<GameBillboardObject>();
        XmlText xml(std::string("<billboard>") + c.body + "</billboard><after/>");
        xml.skipPast("billboard");
        billboard->loadElement(xml.reader());
        EXPECT_EQ(c.size, billboard->billboardNode->getSize());
        EXPECT_EQ(c.visible, billboard->node->isVisible());
        EXPECT_EQ(core::vector3df(0, 0, 0), billboard->node->getPosition());
        EXPECT_EQ(nullptr, billboard->node->getMaterial(0).getTexture(0));
        EXPECT_EQ("after", xml.nextNodeName());
    }
}

TEST(BillboardObjectTest, SharedChildren) {
    TestEngine engine;
    GameBillboardObject* billboard = registerNew<GameBillboardObject>();
    EXPECT_EQ(2, billboard->kind);
    XmlText xml(R"(<billboard><object><name value="Glow"/></object>
        <material><type value="EMT_TRANSPARENT_ADD_COLOR"/></material>
        <flycircleanimator><radius value="3"/></flycircleanimator></billboard>)");
    xml.skipPast("billboard");
    billboard->loadElement(xml.reader());
    EXPECT_EQ(core::stringc("Glow"), billboard->name);
    EXPECT_EQ(video::EMT_TRANSPARENT_ADD_COLOR, billboard->node->getMaterial(0).MaterialType);
    EXPECT_EQ(1u, billboard->node->getAnimators().size());
    billboard->loadElement(nullptr);
}

} // namespace
