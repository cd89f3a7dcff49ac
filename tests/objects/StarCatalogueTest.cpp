// The packed star catalogue: its reader on small made-up files (the faults it names and what it
// keeps), the frame of the directions, and the "starcatalogue" map element.
#include "objects/StarCatalogue.h"
#include "clock/Frames.h"
#include "map/GameObject.h"
#include "map/MapTestSupport.h"
#include "objects/StarSky.h"
#include "scene/MapLoader.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

using namespace irr;

namespace {

struct PackedStar {
    std::uint32_t ra; // microdegrees
    std::int32_t dec;
    std::int16_t magnitude; // thousandths
    std::int16_t colour;
    std::uint32_t hip;
};

void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>(v >> (8 * i) & 0xff);
}
void put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>(v >> 8);
}
void putText(std::string& out, const std::string& text) {
    out += static_cast<char>(text.size());
    out += text;
}

// Three stars (Sirius, Betelgeuse, Rigel in their places), Orion's shoulder-to-foot line and a
// line to Sirius, and two names, with any change the case makes to the records.
std::string packedFile(const std::function<void(std::vector<PackedStar>&)>& change = nullptr,
                       std::uint32_t lineEnd = 2) {
    std::vector<PackedStar> stars = {{101287155, -16716116, -1450, 0, 32349},
                                     {88792939, 7407063, 450, 1516, 27989},
                                     {78634468, -8201641, 150, -28, 24436}};
    if (change)
        change(stars);
    std::string out(starCatalogueMagic, 8);
    put32(out, static_cast<std::uint32_t>(stars.size()));
    for (const PackedStar& s : stars) {
        put32(out, s.ra);
        put32(out, static_cast<std::uint32_t>(s.dec));
        put16(out, static_cast<std::uint16_t>(s.magnitude));
        put16(out, static_cast<std::uint16_t>(s.colour));
        put32(out, s.hip);
    }
    put32(out, 1);
    putText(out, "Ori");
    putText(out, "Orion");
    put16(out, 2);
    for (std::uint32_t end : {1u, lineEnd, 0u, 1u})
        put32(out, end);
    put32(out, 2);
    put32(out, 0);
    putText(out, "Sirius");
    put32(out, 1);
    putText(out, "Betelgeuse");
    return out;
}

// The designations' section, which files written before it lack: Sirius's Bayer and Flamsteed.
std::string withDesignations(std::string bytes) {
    put32(bytes, 2);
    put32(bytes, 0);
    putText(bytes, "\xce\xb1 CMa");
    put32(bytes, 0);
    putText(bytes, "9 CMa");
    return bytes;
}

StarCatalogue read(const std::string& bytes, std::string& log) {
    StarCatalogue catalogue;
    log = TestEngine::captureLog([&] {
        catalogue = readStarCatalogue(reinterpret_cast<const unsigned char*>(bytes.data()),
                                      bytes.size(), "sky/test.dat");
    });
    return catalogue;
}

double degreesBetween(const Vec3d& a, const Vec3d& b) {
    return std::acos(std::min(1.0, a.dotProduct(b) / (a.getLength() * b.getLength()))) / degToRad;
}

struct FaultCase {
    const char* what;
    std::string bytes;
    const char* error; // the one error line expected, without its prefix
    size_t stars, lines, names;
};

const std::size_t figureStart = 8 + 4 + 3 * starRecordSize;

const FaultCase faultCases[] = {
    {"a file from elsewhere", "<?xml version", "is not a packed star catalogue", 0, 0, 0},
    {"an empty file", "", "is not a packed star catalogue", 0, 0, 0},
    {"cut inside the second star record", packedFile().substr(0, 8 + 4 + starRecordSize + 5),
     "ends inside star record 2 of 3", 1, 0, 0},
    {"cut inside the constellation", packedFile().substr(0, figureStart + 10),
     "ends inside constellation record 1 of 1", 3, 0, 0},
    {"a star without magnitude", packedFile([](auto& s) { s[1].magnitude = missingStarValue; }),
     "star record 2 (HIP 27989) has no magnitude; it is left out!", 2, 0, 1},
    {"a magnitude out of range", packedFile([](auto& s) { s[2].magnitude = 20000; }),
     "star record 3 (HIP 24436) has a magnitude outside -2 to 16", 2, 1, 2},
    {"a right ascension of 360 degrees", packedFile([](auto& s) { s[0].ra = 360000000; }),
     "star record 1 (HIP 32349) has a right ascension outside 0 to 360 degrees", 2, 1, 1},
    {"a declination beyond the pole", packedFile([](auto& s) { s[2].dec = -90000001; }),
     "star record 3 (HIP 24436) has a declination outside -90 to 90 degrees", 2, 1, 2},
    {"a colour index out of range", packedFile([](auto& s) { s[0].colour = 9000; }),
     "star record 1 (HIP 32349) has a B-V colour index outside -1 to 5", 2, 1, 1},
    {"a figure line to a star the file lacks", packedFile(nullptr, 7),
     "line 1 of constellation Ori joins star record 2 and 8, but the file holds 3", 3, 1, 2},
    {"bytes after the last record", withDesignations(packedFile()) + "xyz",
     "has 3 bytes after its last record", 3, 2, 2},
    {"cut inside the designations", withDesignations(packedFile()).substr(0, packedFile().size() + 9),
     "ends inside designation record 1 of 2", 3, 2, 2},
};

} // namespace

TEST(StarCatalogueReader, ReadsStarsFiguresNamesAndDesignations) {
    std::string log;
    const StarCatalogue catalogue = read(withDesignations(packedFile()), log);
    EXPECT_EQ("", errorLines(log));
    ASSERT_EQ(3u, catalogue.stars.size());
    EXPECT_FLOAT_EQ(-1.45f, catalogue.stars[0].magnitude);
    EXPECT_FLOAT_EQ(1.516f, catalogue.stars[1].colourIndex);
    EXPECT_EQ(24436u, catalogue.stars[2].hip);
    ASSERT_EQ(1u, catalogue.constellations.size());
    EXPECT_EQ("Orion", catalogue.constellations[0].name);
    const std::vector<std::pair<int, int>> lines = {{1, 2}, {0, 1}};
    EXPECT_EQ(lines, catalogue.constellations[0].lines);
    ASSERT_NE(nullptr, catalogue.starNamed("Betelgeuse"));
    EXPECT_EQ(27989u, catalogue.starNamed("Betelgeuse")->hip);
    EXPECT_EQ(nullptr, catalogue.starNamed("Vega"));
    const std::vector<std::pair<int, std::string>> designations = {{0, "\xce\xb1 CMa"},
                                                                    {0, "9 CMa"}};
    EXPECT_EQ(designations, catalogue.designations);
    // A file written before designations were packed ends after its names, and is whole.
    EXPECT_TRUE(read(packedFile(), log).designations.empty());
    EXPECT_EQ("", errorLines(log));
}

TEST(StarCatalogueReader, NamesEachFaultAndKeepsTheRest) {
    for (const FaultCase& c : faultCases) {
        std::string log;
        const StarCatalogue catalogue = read(c.bytes, log);
        const std::string errors = errorLines(log);
        EXPECT_EQ(0u, errors.find("ERROR: star catalogue sky/test.dat")) << c.what << ": " << log;
        EXPECT_NE(std::string::npos, errors.find(c.error)) << c.what << ": " << errors;
        EXPECT_EQ(1, std::count(errors.begin(), errors.end(), '\n')) << c.what << ": " << errors;
        EXPECT_EQ(c.stars, catalogue.stars.size()) << c.what;
        const size_t lines =
            catalogue.constellations.empty() ? 0 : catalogue.constellations[0].lines.size();
        EXPECT_EQ(c.lines, lines) << c.what;
        EXPECT_EQ(c.names, catalogue.names.size()) << c.what;
    }
}

TEST(StarCatalogueReader, ManyBadRecordsGiveTenLinesAndACount) {
    std::string log;
    const StarCatalogue catalogue = read(packedFile([](std::vector<PackedStar>& stars) {
                                             stars.resize(40, stars[0]);
                                             for (PackedStar& s : stars)
                                                 s.magnitude = missingStarValue;
                                         }),
                                         log);
    const std::string errors = errorLines(log);
    EXPECT_EQ(11, std::count(errors.begin(), errors.end(), '\n')) << errors;
    EXPECT_NE(std::string::npos, errors.find("30 more bad records")) << errors;
    EXPECT_TRUE(catalogue.stars.empty());
}

// The scene's axes: +X the vernal equinox, +Y the ecliptic's north pole, +Z ecliptic longitude 90.
TEST(StarCatalogueReader, DirectionsInSceneAxes) {
    const double e = obliquityJ2000 * degToRad;
    const struct {
        double ra, dec;
        Vec3d scene;
    } cases[] = {
        {0, 0, {1, 0, 0}},
        {90, 0, {0, -std::sin(e), std::cos(e)}}, // the equator's 90 degrees lies south of the
                                                 // ecliptic's
        {0, 90, {0, std::cos(e), std::sin(e)}},  // the celestial pole
        {270, 90 - obliquityJ2000, {0, 1, 0}},   // the ecliptic's pole, in Draco
    };
    for (const auto& c : cases)
        EXPECT_LT(degreesBetween(starDirection(c.ra, c.dec), c.scene), 1e-9)
            << c.ra << " " << c.dec;
}

TEST(StarCatalogueElement, LoadsTheFileItNamesOrSaysWhyNot) {
    TestEngine engine;
    const std::string folder = makeScratchDir("star_catalogue_element");
    writeTextFile(folder + "/stars.dat", packedFile());
    writeTextFile(folder + "/map.xml",
                  "<map><starcatalogue file=\"" + folder +
                      "/stars.dat\"><object><name value=\"Stars\"/></object></starcatalogue>"
                      "<starcatalogue file=\"" +
                      folder +
                      "/stars.dat\"/>"
                      "<starcatalogue file=\"nowhere.dat\"/><after/></map>");
    const std::string log =
        TestEngine::captureLog([&] { loadMap(*appContext.map, (folder + "/map.xml").c_str()); });
    EXPECT_EQ("ERROR: star catalogue \"nowhere.dat\" could not be opened; no stars are drawn!\n",
              errorLines(log));
    ASSERT_EQ(3, appContext.map->getObjectCount());
    GameObject* stars = appContext.map->getObject(0);
    EXPECT_EQ(6, stars->kind);
    EXPECT_STREQ("Stars", stars->name.c_str());
    EXPECT_EQ(starSkyNodeType, stars->node->getType());
    EXPECT_NE(std::string::npos, log.find("Star catalogue Stars loaded: 3 stars."));
    EXPECT_NE(std::string::npos, log.find("loaded: 3 stars.", log.find("Stars loaded") + 20))
        << "the empty element loads too";
}
