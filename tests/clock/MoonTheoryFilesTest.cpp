// The readers of the moon theories' coefficient files: the shipped files read whole, and every
// kind of fault is refused with the line it stands on.
#include "clock/GalileanTheory.h"
#include "clock/Gust86Theory.h"
#include "clock/L12Theory.h"
#include "clock/SaturnTheory.h"
#include "clock/Tass17Theory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {

std::string shippedFile(const char* name) {
    std::ifstream in(std::string(ORBIVANE_TEST_DATA "/../../data/") + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A complete file of one term a moon, to which a case appends or in which it replaces a line.
const std::string smallFile = "# header\n"
                              "arg,l1,106.07719,203.488955790\n"
                              "arg,l2,175.73161,101.374724735\n"
                              "arg,l3,120.55883,50.317609207\n"
                              "arg,l4,84.44459,21.571071177\n"
                              "arg,psi,316.5182,-0.00000208\n"
                              "poly,P,2433282.423,0,1.3966626,0.0003088\n"
                              "poly,I,2415020.5,3.120262,0.0006\n"
                              "poly,Omega,2451545.0,100.464407,1.0209774\n"
                              "poly,incl,2451545.0,1.303267,-0.0054965\n"
                              "term,Io,lon,0.47259,2l1-2l2\n";

} // namespace

TEST(GalileanTheoryTest, TheShippedFileReadsWhole) {
    TheoryFileError error;
    std::unique_ptr<GalileanTheory> theory =
        GalileanTheory::read(shippedFile("galilean_e5.csv"), error);
    ASSERT_NE(theory, nullptr) << "line " << error.line << ": " << error.message;
    EXPECT_EQ(theory->moonIndex("Ganymede"), 2);
    EXPECT_EQ(theory->moonIndex("Titan"), -1);
    // Each moon within a few per cent of its mean distance (the unit).
    for (int moon = 0; moon < 4; ++moon)
        EXPECT_NEAR(theory->position(moon, 2461391.5).getLength(), 1.0, 0.02) << moon;
}

TEST(Gust86TheoryTest, TheShippedFileReadsWhole) {
    TheoryFileError error;
    std::unique_ptr<Gust86Theory> theory =
        Gust86Theory::read(shippedFile("uranus_gust86.csv"), error);
    ASSERT_NE(theory, nullptr) << "line " << error.line << ": " << error.message;
    EXPECT_EQ(theory->moonIndex("Oberon"), 4);
    EXPECT_EQ(theory->moonIndex("Puck"), -1);
    for (int moon = 0; moon < 5; ++moon)
        EXPECT_NEAR(theory->position(moon, 2461391.5).getLength(), 1.0, 0.01) << moon;
}

TEST(L12TheoryTest, TheShippedFileReadsWhole) {
    TheoryFileError error;
    std::unique_ptr<L12Theory> theory = L12Theory::read(shippedFile("galilean_l12.csv"), error);
    ASSERT_NE(theory, nullptr) << "line " << error.line << ": " << error.message;
    EXPECT_EQ(theory->moonIndex("Callisto"), 3);
    EXPECT_EQ(theory->moonIndex("Amalthea"), -1);
    for (int moon = 0; moon < 4; ++moon)
        EXPECT_NEAR(theory->position(moon, 2461391.5).getLength(), 1.0, 0.01) << moon;
}

TEST(GalileanTheoryTest, FaultsAreRefusedWithTheirLine) {
    struct Case {
        std::string text;
        int line;
        const char* message;
    } const cases[] = {
        {smallFile + "term,Io,lon,0.0x1,l1\n", 12, "\"0.0x1\" is not a number"},
        {smallFile + "term,Io,lon,nan,l1\n", 12, "\"nan\" is not a number"},
        // Bytes that are not printable, quoted as '?' (the fuzzer's first find).
        {smallFile + "term,Io,lon,0.0\xd2\x01,l1\n", 12, "\"0.0??\" is not a number"},
        {smallFile + "term,Io,lon\n", 12, "term line with 3 fields"},
        {smallFile + "term,Io,lon,1,l1-2q7\n", 12, "argument \"l1-2q7\" names no known angle"},
        {smallFile + "term,Io,lon,1,2\n", 12, "argument \"2\" names no known angle"},
        {smallFile + "term,Io,lon,1,l1+l1+l1+l1+l1+l1+l1+l1+l1\n", 12,
         "argument \"l1+l1+l1+l1+l1+l1+l1+l1+l1\" has more than 8 parts"},
        {smallFile + "term,Titan,lon,1,l1\n", 12, "unknown moon \"Titan\""},
        {smallFile + "term,Io,lng,1,l1\n", 12, "unknown part \"lng\""},
        {smallFile + "arg,l1,1,1\n", 12, "angle \"l1\" given twice"},
        {smallFile + "wave,L,1,1,1\n", 12, "wave on unknown angle \"L\""},
        {smallFile + "poly,Q,1,1\n", 12, "unknown polynomial \"Q\""},
        {smallFile + "orbit,1\n", 12, "unknown line kind \"orbit\""},
        // Truncated: the file stops before the polynomials.
        {smallFile.substr(0, smallFile.find("poly")), 6, "the file ends without the polynomial P"},
        {"", 1, "the file ends without the angle l1"},
    };
    for (const Case& c : cases) {
        TheoryFileError error;
        EXPECT_EQ(GalileanTheory::read(c.text, error), nullptr) << c.message;
        EXPECT_EQ(error.line, c.line) << c.message;
        EXPECT_EQ(error.message, c.message);
    }
}

TEST(SaturnTheoryTest, TheShippedFileReadsWhole) {
    TheoryFileError error;
    std::unique_ptr<SaturnTheory> theory =
        SaturnTheory::read(shippedFile("saturn_dourneau.csv"), error);
    ASSERT_NE(theory, nullptr) << "line " << error.line << ": " << error.message;
    EXPECT_EQ(theory->moonIndex("Iapetus"), 6);
    EXPECT_EQ(theory->moonIndex("Io"), -1);
    for (int moon = 0; moon < 7; ++moon)
        EXPECT_NEAR(theory->position(moon, 2461391.5).getLength(), 1.0, 0.06) << moon;
}

TEST(SaturnTheoryTest, FaultsAreRefusedWithTheirLine) {
    const std::string shipped = shippedFile("saturn_dourneau.csv");
    // The line of a row in the shipped file, counted from 1.
    auto lineOf = [&](const char* row) {
        return 1 + static_cast<int>(
                       std::count(shipped.begin(), shipped.begin() + shipped.find(row), '\n'));
    };
    auto replaced = [&](const char* row, const std::string& with) {
        std::string text = shipped;
        const size_t at = text.find(row);
        return text.replace(at, text.find('\n', at) - at, with);
    };
    struct Case {
        std::string text;
        int line;
        std::string message;
    } const cases[] = {
        {replaced("mimas.p,", "mimas.p,106.1,36S.549"), lineOf("mimas.p,"),
         "\"36S.549\" is not a number"},
        {replaced("mimas.p,", "mimas.p,106.1"), lineOf("mimas.p,"),
         "row mimas.p has 1 values, not 2"},
        {replaced("mimas.p,", "mimas.q,106.1,365.549"), lineOf("mimas.p,"),
         "unknown row \"mimas.q\""},
        {replaced("mimas.p,", "mimas.L,1,2,3,4,5"), lineOf("mimas.p,"), "row mimas.L given twice"},
        // Truncated before Iapetus's last row: the fault is the end, the line before that row.
        {shipped.substr(0, shipped.find("iapetus.node,")), lineOf("iapetus.node,") - 1,
         "the file ends without the row iapetus.node"},
    };
    for (const Case& c : cases) {
        TheoryFileError error;
        EXPECT_EQ(SaturnTheory::read(c.text, error), nullptr) << c.message;
        EXPECT_EQ(error.line, c.line) << c.message;
        EXPECT_EQ(error.message, c.message);
    }
}

// TASS's file: its moons near their mean distances, and a damaged line or a file cut short
// named by its line (the series reader's other faults are the E5 file's above).
TEST(Tass17TheoryTest, ReadsTheShippedFileAndRefusesDamage) {
    const std::string shipped = shippedFile("saturn_tass17.csv");
    TheoryFileError error;
    std::unique_ptr<Tass17Theory> theory = Tass17Theory::read(shipped, error);
    ASSERT_NE(theory, nullptr) << "line " << error.line << ": " << error.message;
    EXPECT_EQ(theory->moonIndex("Iapetus"), 6);
    EXPECT_EQ(theory->moonIndex("Hyperion"), -1);
    for (int moon = 0; moon < 7; ++moon)
        EXPECT_NEAR(theory->position(moon, 2461391.5).getLength(), 1.0, 0.06) << moon;

    const size_t lastArg = shipped.find("arg,L8");
    const int lastArgLine =
        1 + static_cast<int>(std::count(shipped.begin(), shipped.begin() + lastArg, '\n'));
    std::string damaged = shipped;
    damaged.replace(lastArg, shipped.find('\n', lastArg) - lastArg, "arg,L8,0.16,28.9x");
    EXPECT_EQ(Tass17Theory::read(damaged, error), nullptr);
    EXPECT_EQ(error.line, lastArgLine);
    EXPECT_EQ(error.message, "\"28.9x\" is not a number");
    EXPECT_EQ(Tass17Theory::read(shipped.substr(0, lastArg), error), nullptr);
    EXPECT_EQ(error.message, "the file ends without the angle L8");

    // A theory read after another is freed (often at its address) gives its own places at the
    // same moment, not the angles the first one left behind.
    const Vec3d titan = theory->position(5, 2461391.5);
    theory.reset();
    std::string shifted = shipped;
    const size_t titanLongitude = shipped.find("arg,L6,") + 7;
    shifted.insert(titanLongitude, "1");
    theory = Tass17Theory::read(shifted, error);
    ASSERT_NE(theory, nullptr) << error.message;
    EXPECT_GT((theory->position(5, 2461391.5) - titan).getLength(), 0.1);
}
