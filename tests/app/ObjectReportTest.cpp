// --print-object through the program's own entry: what a name resolves to on the shipped data, as
// one CSV line, and the names it cannot resolve refused with exit code 2.
#include "support/ReportRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string header = "kind,name,designations,ra_deg,dec_deg,magnitude,constellation\n";

struct ObjectCase {
    const char* query;
    const char* line; // the start of the expected line
};

// Names as users type them: proper names with and without typos, Bayer designations spelled or
// with the Greek letter, Flamsteed numbers, Hipparcos numbers, Messier and NGC numbers, the
// deep-sky objects' names, and the bodies.
const ObjectCase objectCases[] = {
    {"Sirius", "star,Sirius,\xce\xb1 CMa;9 CMa;HIP 32349,101.28715"},
    {"alpha CMa", "star,Sirius,"},
    {"\xce\xb1 CMa", "star,Sirius,"},
    {"HIP 32349", "star,Sirius,"},
    {"siruis", "star,Sirius,"},
    {"Betelgeuse", "star,Betelgeuse,\xce\xb1 Ori;58 Ori;HIP 27989,88.79"},
    {"Betelgeuze", "star,Betelgeuse,"},
    {"61 Cyg", "star,61 Cyg A,HIP 104214,316.71"},
    {"Polaris", "star,Polaris,"},
    {"M31", "galaxy,Andromeda Galaxy,M 31;NGC 224;"},
    {"NGC 224", "galaxy,Andromeda Galaxy,"},
    {"andromeda galaxy", "galaxy,Andromeda Galaxy,"},
    {"Orion Nebula", "hii-region,Great Orion Nebula,M 42;NGC 1976;"},
    {"Pleiades", "cluster-with-nebulosity,Pleiades,M 45;"},
    {"Pleiadez", "cluster-with-nebulosity,Pleiades,"},
    {"Jupiter", "body,Jupiter,,"},
    {"Halley", "body,Halley,1P,"},
};

} // namespace

TEST(ObjectReport, ResolvesStarsAndBodiesByTheNamesUsersType) {
    const std::string data = ORBIVANE_BINARY_DIR "/runtime";
    for (const ObjectCase& c : objectCases) {
        const ProgramOutput run = runProgram(
            {"--data", data.c_str(), "--date", "2026-12-18T00:00Z", "--print-object", c.query});
        EXPECT_EQ(0, run.code) << c.query << ": " << run.err;
        ASSERT_EQ(0u, run.out.find(header)) << c.query << ": " << run.out;
        EXPECT_EQ(header.size(), run.out.find(c.line, header.size())) << c.query << ": " << run.out;
    }
    // The constellation is the one the boundaries give: the Andromeda Galaxy's is Andromeda.
    const ProgramOutput galaxy = runProgram({"--data", data.c_str(), "--print-object", "M31"});
    EXPECT_NE(std::string::npos, galaxy.out.find(",10.684707,41.268747,3.40,And\n")) << galaxy.out;
    const ProgramOutput vega = runProgram({"--data", data.c_str(), "--print-object", "Vega"});
    EXPECT_NE(std::string::npos, vega.out.find(",0.0")) << vega.out;
    EXPECT_EQ('\n', vega.out.back());
    EXPECT_NE(std::string::npos, vega.out.find(",Lyr\n")) << vega.out;
}

TEST(ObjectReport, RefusesWhatItCannotResolve) {
    const std::string data = ORBIVANE_BINARY_DIR "/runtime";
    const ProgramOutput unknown =
        runProgram({"--data", data.c_str(), "--print-object", "Xyzzyplugh"});
    EXPECT_EQ(2, unknown.code);
    EXPECT_EQ("", unknown.out);
    EXPECT_NE(std::string::npos,
              unknown.err.find("--print-object \"Xyzzyplugh\": nothing of that name"))
        << unknown.err;
    const ProgramOutput empty = runProgram({"--print-object", " "});
    EXPECT_EQ(2, empty.code);
    EXPECT_NE(std::string::npos, empty.err.find("--print-object \" \" is empty")) << empty.err;
}
