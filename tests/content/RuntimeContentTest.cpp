// The built run-time folder: every map loads without errors, the expected objects exist with
// their meshes and textures, every description names an object, fonts and interface images load.
#include "content/ContentFixture.h"
#include "viewer/CommandHelp.h"

#include "base/AppContext.h"
#include "map/GameMap.h"
#include "map/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

using namespace irr;

// Every body of the scene, by the object name its description is keyed with.
static const char* const bodies[] = {
    "Sun_Volume", "Mercury", "Venus",  "Earth",    "Moon",     "Mars",   "Phobos",  "Deimos",
    "Jupiter",    "Io",      "Europa", "Ganymede", "Callisto", "Saturn", "Mimas",   "Enceladus",
    "Tethys",     "Dione",   "Rhea",   "Titan",    "Iapetus",  "Uranus", "Miranda", "Ariel",
    "Umbriel",    "Titania", "Oberon", "Neptune",  "Triton",   "Pluto",  "Charon",
};

static const char* const otherObjects[] = {
    "Sun_Light", "Saturn_Rings", "Uranus_Rings", "Asteroid_Belt", "Kuiper_Belt",
    "Stars",     "Galaxy_Bill",  "Galaxy_Disc",  "Galaxy_Core",   "Galaxy_Stars",
};

TEST_F(ContentTest, LoadsWithoutErrorLines) {
    EXPECT_EQ(loadLog.find("ERROR: "), std::string::npos) << loadLog;
    EXPECT_EQ(loadLog.find("Could not"), std::string::npos) << loadLog;
    EXPECT_NE(loadLog.find("Map maps/galaxy.xml loaded."), std::string::npos);
}

TEST_F(ContentTest, BodiesHaveTexturedNodes) {
    for (const char* name : bodies) {
        scene::ISceneNode* found = node(name);
        ASSERT_NE(found, nullptr) << name;
        ASSERT_GT(found->getMaterialCount(), 0u) << name;
        EXPECT_NE(found->getMaterial(0).getTexture(0), nullptr) << name;
        EXPECT_GT(found->getBoundingBox().getExtent().getLength(), 0.0f) << name;
    }
    for (const char* name : otherObjects)
        EXPECT_NE(node(name), nullptr) << name;
}

TEST_F(ContentTest, SkyBoxAndCloudVolumesHaveTheirTextures) {
    s32 skyboxes = 0;
    for (s32 i = 0; i < appContext.map->getObjectCount(); ++i) {
        GameObject* obj = appContext.map->getObject(i);
        if (obj->kind == 4) {
            ++skyboxes;
            for (u32 side = 0; side < 6; ++side)
                EXPECT_NE(obj->node->getMaterial(side).getTexture(0), nullptr) << side;
        }
        if (obj->kind == 5) {
            for (scene::ISceneNode* child : obj->node->getChildren()) {
                EXPECT_NE(child->getMaterial(0).getTexture(0), nullptr) << obj->name.c_str();
            }
        }
    }
    EXPECT_EQ(skyboxes, 1);
}

TEST_F(ContentTest, EveryDescriptionNamesAnObject) {
    std::set<std::string> keys;
    for (s32 i = 0; i < descriptions->count; ++i) {
        const MapDescription& item = descriptions->items[i];
        ASSERT_GT(item.keyCount, 0) << i;
        EXPECT_FALSE(item.text.empty()) << item.title.c_str();
        for (s32 k = 0; k < item.keyCount; ++k)
            keys.insert(item.keys[k].c_str());
        if (item.title == "Help")
            continue;
        for (s32 k = 0; k < item.keyCount; ++k)
            EXPECT_NE(object(item.keys[k].c_str()), nullptr)
                << item.title.c_str() << ": " << item.keys[k].c_str();
    }
    for (const char* name : bodies)
        EXPECT_EQ(keys.count(name), 1u) << name << " has no description";
    core::stringc title, text;
    descriptions->lookupDescription("Galaxy_Bill", title, text);
    EXPECT_STREQ(title.c_str(), "Milky Way");
}

TEST_F(ContentTest, DescriptionTextsArePrintableAscii) {
    for (s32 i = 0; i < descriptions->count; ++i) {
        const MapDescription& item = descriptions->items[i];
        for (const core::stringc* text : {&item.title, &item.text})
            for (u32 c = 0; c < text->size(); ++c) {
                unsigned char byte = static_cast<unsigned char>((*text)[c]);
                EXPECT_TRUE(byte == '\n' || (byte >= 32 && byte <= 126))
                    << item.title.c_str() << " byte " << int(byte);
            }
    }
}

TEST_F(ContentTest, HelpExplainsEveryControl) {
    // What the Help window shows: the text, then the command table's list.
    core::stringc title, text;
    descriptions->lookupDescription("GUI_Help", title, text);
    EXPECT_STREQ(title.c_str(), "Help");
    std::wstring help = core::stringw(text).c_str();
    help += helpKeyList();
    const wchar_t* const mentions[] = {
        L"Exit",
        L"Help",
        L"Options",
        L"SysInfo",
        L"Labels",
        L"Camera",
        L"Screenshot",
        L"Galaxy",
        L"1 minute",
        L"1 hour",
        L"1 day",
        L"7 days",
        L"30 days",
        L"Z",
        L"X",
        L"C",
        L"Space",
        L"W, Up",
        L"A, Left",
        L"Escape",
        L"Click",
        L"Find",
        L"/",
        L"Ctrl+F",
        L"Go to",
        L"again: 10 times closer",
        L"drag",
        L"wheel",
        L"Page Up",
        L"Home button, H",
        L"Up and Down",
        L"Enter",
        L"select",
        L"riding",
        L"P: Pause",
        L"R: Run time backwards",
        L"N: Back to now",
        L"T: Set the date",
        L"0: Real time",
        L"local time",
        L"year 0 is 1 BC",
    };
    for (const wchar_t* mention : mentions)
        EXPECT_NE(help.find(mention), std::wstring::npos) << core::stringc(mention).c_str();
}

TEST_F(ContentTest, FontsCoverPrintableAscii) {
    const char* const fonts[] = {
        "media_fonts/SegoeUI_10px_bold.xml",
        "media_fonts/SegoeUI_11px.xml",
        "media_fonts/SansSerif_14px.xml",
        "media_fonts/Impact_11px.xml",
    };
    for (const char* file : fonts) {
        gui::IGUIFont* font = appContext.guienv->getFont(file);
        ASSERT_NE(font, nullptr) << file;
        ASSERT_EQ(font->getType(), gui::EGFT_BITMAP) << file;
        auto* bitmap = static_cast<gui::IGUIFontBitmap*>(font);
        // A character the font lacks is drawn as its first one, the blank.
        u32 wrong = bitmap->getSpriteNoFromChar(L"\x7f");
        EXPECT_GT(font->getDimension(L" ").Width, 0u) << file;
        for (wchar_t c = 33; c <= 126; ++c) {
            wchar_t text[2] = {c, 0};
            EXPECT_NE(bitmap->getSpriteNoFromChar(text), wrong) << file << " " << char(c);
        }
    }
}

TEST_F(ContentTest, InterfaceImagesLoad) {
    const char* const images[] = {
        "media_gui/gui_panel_distance.png",
        "media_gui/gui_panel_time.png",
        "media_gui/gui_banner.png",
        "media_gui/gui_panel_speedcontrols.png",
        "media_gui/gui_panel_timecontrols.png",
    };
    for (const char* file : images)
        EXPECT_NE(appContext.driver->getTexture(file), nullptr) << file;
}

TEST_F(ContentTest, RingsLieInTheirGlobesEquatorAndAreDrawnOverItFromBothSides) {
    animateTo(2458042.5); // 2017-10-16
    const struct {
        const char* globe;
        const char* rings;
    } cases[] = {{"Saturn", "Saturn_Rings"}, {"Uranus", "Uranus_Rings"}};
    for (const auto& c : cases) {
        ASSERT_NE(node(c.rings), nullptr) << c.rings;
        const video::SMaterial& rings = node(c.rings)->getMaterial(0);
        // Transparent: queued after every solid globe, so the near arc is tested against the
        // globe's depth and drawn over it; both faces, unlit: the same from either side.
        EXPECT_TRUE(rings.isTransparent()) << c.rings;
        EXPECT_FALSE(rings.BackfaceCulling) << c.rings;
        EXPECT_FALSE(rings.FrontfaceCulling) << c.rings;
        EXPECT_FALSE(rings.Lighting) << c.rings;
        EXPECT_NE(rings.ZBuffer, video::ECFN_NEVER) << c.rings;
        EXPECT_FALSE(node(c.globe)->getMaterial(0).isTransparent()) << c.globe;
        // Centred on the globe, flat in its equator: the rings' mesh lies in its local XZ plane,
        // the globe's north is its local -Y.
        EXPECT_LT(position(c.rings).getDistanceFrom(position(c.globe)), 1e-3f) << c.rings;
        const f32 along = direction(c.rings, core::vector3df(0, 1, 0))
                              .dotProduct(direction(c.globe, core::vector3df(0, -1, 0)));
        EXPECT_GT(std::fabs(along), 0.9999f) << c.rings;
    }
}
