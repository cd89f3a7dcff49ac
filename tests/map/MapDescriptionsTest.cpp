// The description table: loading, look-ups and the fixed capacity.
#include "map/MapDescriptions.h"
#include "map/MapTestSupport.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>

using namespace irr;

namespace {

class MapDescriptionsTest : public ::testing::Test {
  protected:
    TestEngine engine;
    std::unique_ptr<MapDescriptions> table = std::make_unique<MapDescriptions>();

    std::string load(const std::string& path) {
        return TestEngine::captureLog([&] { table->loadDescriptions(path.c_str()); });
    }
};

struct LookupCase {
    const char* key;
    const char* title;
    const char* text;
};

TEST_F(MapDescriptionsTest, LookupsInTheFixture) {
    std::string path = testDataPath("map/descriptions.xml");
    EXPECT_EQ("Map description " + path + " loading started...\nMap description loaded.\n",
              load(path));
    EXPECT_EQ(6, table->count);
    const LookupCase cases[] = {
        {"Sun", "Sun", "\n    The star in the middle.\n  "},
        {"Sol", "Sun", "\n    The star in the middle.\n  "},
        {"Helios", "Sun", "\n    The star in the middle.\n  "},
        {"Earth", "Earth", "\n    Blue < green & white.\n  "},
        {"sun", "", ""},                // keys are case-sensitive
        {"Sun ", "", ""},               // and compared in full length
        {"Lost", "Lost", "Later text"}, // each text node replaces the one before
        {"Kept", "Kept", "Kept text"},  // this engine reports no white-space-only text
        {"Quiet", "Quiet", ""},
        {"", "Quiet", ""}, // a key without value takes a slot as an empty key
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.key);
        core::stringc title = "old", text = "old";
        table->lookupDescription(c.key, title, text);
        EXPECT_EQ(core::stringc(c.title), title);
        EXPECT_EQ(core::stringc(c.text), text);
    }
    EXPECT_EQ(3, table->items[0].keyCount);
    EXPECT_EQ(2, table->items[5].keyCount);
}

TEST_F(MapDescriptionsTest, MissingFileLeavesTheTableEmpty) {
    load(testDataPath("map/descriptions.xml"));
    std::string log = load("no-such-descriptions.xml");
    EXPECT_EQ("Map description no-such-descriptions.xml loading started...\n"
              "ERROR: Description file no-such-descriptions.xml could not be opened!\n"
              "Map description loaded.\n",
              log);
    EXPECT_EQ(0, table->count);
    EXPECT_EQ(0, table->items[0].keyCount);
    EXPECT_EQ(core::stringc(""), table->items[0].title);
    core::stringc title, text;
    table->lookupDescription("Sun", title, text);
    EXPECT_EQ(core::stringc(""), text);
}

TEST_F(MapDescriptionsTest, ExcessItemsAndKeysAreIgnoredWithOneLineEach) {
    std::string xml = "<descriptions>";
    for (int i = 0; i < 70; ++i) {
        xml += "<item><title value=\"T" + std::to_string(i) + "\"/>";
        const int keys = i == 0 || i == 1 ? 10 : 1;
        for (int k = 0; k < keys; ++k)
            xml += "<key value=\"K" + std::to_string(i) + "_" + std::to_string(k) + "\"/>";
        xml += "text " + std::to_string(i) + "</item>";
    }
    xml += "</descriptions>";
    std::string path = makeScratchDir("descriptions") + "/many.xml";
    writeTextFile(path, xml);
    std::string log = errorLines(load(path));
    EXPECT_EQ("ERROR: description file " + path +
                  " has an item with more than 8 keys; key \"K0_8\" and the further ones are "
                  "ignored!\n"
                  "ERROR: description file " +
                  path + " has more than 64 items; the rest are ignored!\n",
              log);
    EXPECT_EQ(64, table->count);
    EXPECT_EQ(8, table->items[0].keyCount);
    EXPECT_EQ(8, table->items[1].keyCount);
    const LookupCase cases[] = {
        {"K0_7", "T0", "text 0"}, {"K0_8", "", ""},  {"K63_0", "T63", "text 63"},
        {"K64_0", "", ""},        {"K69_0", "", ""},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.key);
        core::stringc title, text;
        table->lookupDescription(c.key, title, text);
        EXPECT_EQ(core::stringc(c.title), title);
        EXPECT_EQ(core::stringc(c.text), text);
    }
}

TEST_F(MapDescriptionsTest, DesignationsAreKeptInOrderUpToFour) {
    std::string xml = "<descriptions><item><title value=\"Eris\"/>";
    for (const char* designation : {"136199", "2003 UB313", "a", "b", "c", "d"})
        xml += std::string("<designation value=\"") + designation + "\"/>";
    xml += "<key value=\"Eris\"/>A dwarf planet.</item>"
           "<item><title value=\"Sun\"/><key value=\"Sun\"/>A star.</item></descriptions>";
    std::string path = makeScratchDir("descriptions") + "/designations.xml";
    writeTextFile(path, xml);
    EXPECT_EQ("ERROR: description file " + path +
                  " has an item with more than 4 designations; \"c\" and the further ones are "
                  "ignored!\n",
              errorLines(load(path)));
    ASSERT_EQ(2, table->count);
    EXPECT_EQ(table->items[0].designations,
              (std::vector<core::stringc>{"136199", "2003 UB313", "a", "b"}));
    EXPECT_EQ(core::stringc("A dwarf planet."), table->items[0].text);
    EXPECT_TRUE(table->items[1].designations.empty());
    load(testDataPath("map/descriptions.xml"));
    EXPECT_TRUE(table->items[0].designations.empty()); // a reload starts afresh
}

} // namespace
