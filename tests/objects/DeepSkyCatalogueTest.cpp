// The packed deep-sky catalogue: its reader on small made-up files (each bad line named by file
// and line, the rest kept) and the shipped file's well-known objects.
#include "objects/DeepSkyCatalogue.h"
#include "map/MapTestSupport.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

const std::string andromeda = "M 31;NGC 224\tAndromeda Galaxy;Andromeda Nebula\t10.684707\t"
                              "41.268747\t3.4\tgalaxy\t3.1517\t1.0283\t45\t778";

struct FaultCase {
    const char* what;
    std::string line;
    const char* error;
};

const FaultCase faultCases[] = {
    {"too few fields", "M 1\t\t83.6\t22.0\t8.4\tsupernova-remnant", "fewer than ten"},
    {"no designation", ";\t\t83.6\t22.0\t8.4\t\t0\t0\t0\t", "no designation"},
    {"a word for a number", "M 1\t\t83.6\tnorth\t8.4\t\t0\t0\t0\t", "not a number"},
    {"a number with a tail", "M 1\t\t83.6x\t22\t8.4\t\t0\t0\t0\t", "not a number"},
    {"a right ascension of 360", "M 1\t\t360\t22\t8.4\t\t0\t0\t0\t", "outside the sky"},
    {"a declination beyond the pole", "M 1\t\t83.6\t-90.5\t\t\t0\t0\t0\t", "outside the sky"},
    {"a negative size", "M 1\t\t83.6\t22\t8.4\t\t-1\t0\t0\t", "size or distance below 0"},
};

DeepSkyCatalogue read(const std::string& text, std::string& log) {
    DeepSkyCatalogue catalogue;
    log = TestEngine::captureLog([&] { catalogue = readDeepSkyCatalogue(text, "sky/t.dat"); });
    return catalogue;
}

} // namespace

TEST(DeepSkyCatalogue, ReadsObjectsWithTheirNamesPlacesAndSizes) {
    std::string log;
    const DeepSkyCatalogue catalogue =
        read("# a comment\n\n" + andromeda + "\r\nM 40\t\t185.55\t58.08\t\tstar\t\t\t0\t\n", log);
    EXPECT_EQ("", errorLines(log));
    ASSERT_EQ(2u, catalogue.objects.size());
    const DeepSkyObject& m31 = catalogue.objects[0];
    EXPECT_EQ("Andromeda Galaxy", m31.title());
    EXPECT_EQ((std::vector<std::string>{"M 31", "NGC 224"}), m31.designations);
    EXPECT_DOUBLE_EQ(41.268747, m31.decDeg);
    EXPECT_DOUBLE_EQ(3.4, m31.magnitude);
    EXPECT_DOUBLE_EQ(778.0, m31.distanceKpc);
    // Empty cells are the values the catalogue lacks.
    const DeepSkyObject& m40 = catalogue.objects[1];
    EXPECT_EQ("M 40", m40.title());
    EXPECT_DOUBLE_EQ(99.0, m40.magnitude);
    EXPECT_DOUBLE_EQ(0.0, m40.majorDeg);
}

TEST(DeepSkyCatalogue, NamesEachBadLineAndKeepsTheRest) {
    for (const FaultCase& c : faultCases) {
        std::string log;
        const DeepSkyCatalogue catalogue = read(andromeda + "\n" + c.line + "\n", log);
        EXPECT_NE(std::string::npos, errorLines(log).find("ERROR: deep-sky catalogue sky/t.dat, "
                                                          "line 2 "))
            << c.what << ": " << log;
        EXPECT_NE(std::string::npos, log.find(c.error)) << c.what << ": " << log;
        EXPECT_EQ(1u, catalogue.objects.size()) << c.what;
    }
    std::string many;
    for (int i = 0; i < 25; ++i)
        many += "bad line\n";
    std::string log;
    read(many, log);
    EXPECT_NE(std::string::npos, log.find("15 more bad lines")) << log;
}

// The shipped file holds every Messier object and the well-known names.
TEST(DeepSkyCatalogue, ShippedFileHoldsTheMessierObjects) {
    std::string log;
    const DeepSkyCatalogue catalogue =
        read(readTextFile(ORBIVANE_BINARY_DIR "/runtime/sky/deepsky.dat"), log);
    EXPECT_EQ("", errorLines(log));
    int messier = 0;
    for (const DeepSkyObject& object : catalogue.objects)
        messier += object.designations.front().rfind("M ", 0) == 0;
    EXPECT_EQ(110, messier);
    EXPECT_GT(catalogue.objects.size(), 1500u);
}
