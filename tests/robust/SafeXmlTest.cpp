// The guard in front of the engine's XML reader: where the replayed scan finds the first node
// that the reader cannot read safely, and the inputs that crashed the loaders under the fuzzer.
#include "map/SafeXml.h"
#include "map/MapDescriptions.h"
#include "scene/MapLoader.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>

using namespace irr;

namespace {

struct ScanCase {
    const char* what;
    std::string bytes;
    size_t unsafe; // character index, or noUnsafeXml
};

const ScanCase scanCases[] = {
    {"a well-formed map", "<map><light><type value=\"ELT_POINT\"/></light></map>", noUnsafeXml},
    {"text only", "no tags at all", noUnsafeXml},
    {"tag name to the end", "<map><light", 5},
    {"end tag without '>'", "<map></map", 5},
    {"declaration without '>'", "<?xml version", 0},
    {"unbalanced comment", "<map><!-- <a -->", 5},
    {"comment shorter than <!---->", "<!--->", 0},
    {"shortest whole comment", "<!----><map/>", noUnsafeXml},
    {"attribute name to the end", "<map><a b", 5},
    {"attribute value without closing quote: the reader gives up in time", "<a b=\"c", noUnsafeXml},
    {"unclosed CDATA stops at the end", "<![CDATA[ x", noUnsafeXml},
    {"CDATA ending inside its own opening", "<a/><![CDAT]]>", 4},
    {"empty CDATA", "<![CDATA[]]>", noUnsafeXml},
    {"text before a broken tag", "<map/>text<b", 10},
    {"a NUL ends the text for the reader", std::string("<map/>\0<b", 9), noUnsafeXml},
    {"UTF-16 tag to the end", std::string("\xFF\xFE<\0a\0", 6), 0},
    {"UTF-16 big-endian well-formed", std::string("\xFE\xFF\0<\0a\0/\0>", 10), noUnsafeXml},
    // The last unit is half text, half padding: no zero ends the text.
    {"UTF-32 with an odd byte count", std::string("\xFF\xFE\0\0<\0\0\0a\0", 10), 0},
    // Padded with zeros, two bytes look like a UTF-32 mark with no character after it.
    {"a lone UTF-16 mark", std::string("\xFF\xFE", 2), 0},
};

TEST(SafeXmlScan, FindsTheFirstNodeTheEngineCannotReadSafely) {
    for (const ScanCase& c : scanCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.unsafe, findUnsafeXmlNode(decodeLikeEngineXml(c.bytes).chars));
    }
}

TEST(SafeXmlScan, Utf32IsCutToWholeCharacters) {
    EXPECT_EQ(8u, wholeUnitLength(std::string("\0\0\xFE\xFF\0\0\0<\0a", 10)));
    EXPECT_EQ(8u, wholeUnitLength(std::string("\xFF\xFE\0\0<\0\0\0", 8)));
    EXPECT_EQ(7u, wholeUnitLength(std::string("\xFF\xFEx<a/>", 7))); // UTF-16: left whole
}

// Inputs that crashed the loaders under the fuzzer before the guard: reads past the end of the
// engine reader's text, negative lengths, and (UTF-32 cut inside a character) an in-place byte
// swap that wrote past its buffer. Each now loads what comes before the fault and says so.
struct CrashCase {
    const char* file;
    bool descriptions;
    const char* logged; // follows "ERROR: XML file <path> "
};

const CrashCase crashCases[] = {
    {"map-tag-runs-past-end.xml", false, "is malformed at character "},
    {"map-attribute-name-runs-past-end.xml", false, "is malformed at character "},
    {"map-utf32-odd-length.xml", false, "ends inside a 4-byte character"},
    {"descriptions-tag-runs-past-end.xml", true, "is malformed at character "},
    {"descriptions-cdata-negative-length.xml", true, "is malformed at character "},
};

TEST(SafeXmlLoaders, FuzzerCrashesLoadThePartBeforeTheFault) {
    for (const CrashCase& c : crashCases) {
        SCOPED_TRACE(c.file);
        TestEngine engine;
        const std::string path = std::string(ORBIVANE_TEST_DATA) + "/robust/fuzz-crashes/" + c.file;
        MapDescriptions table;
        std::string log = TestEngine::captureLog([&] {
            if (c.descriptions)
                table.loadDescriptions(path.c_str());
            else
                loadMap(*appContext.map, path.c_str());
        });
        EXPECT_NE(log.find("ERROR: XML file " + path + " " + c.logged), std::string::npos) << log;
    }
}

TEST(SafeXmlLoaders, MissingFileGivesNoReader) {
    TestEngine engine;
    EXPECT_EQ(nullptr, createSafeXmlReader(appContext.fileSystem, "no/such/file.xml"));
}

} // namespace
