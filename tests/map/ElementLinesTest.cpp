// The one-line element formats against PyEphem on the published numbers, the packed dates and
// designations of the Minor Planet Center, and a file with headers and broken lines.
#include "map/ElementsFile.h"
#include "support/PyEphem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

// Real lines, read through the search tool in public copies of the files:
// MPCORB.DAT of November 2024 (Ceres, last observed 2024-11-01) and of 2019 (Pallas, computed by
// G. V. Williams); CometEls.txt of 2026 (Hale-Bopp, epoch 2026-10-17; 3D-A/Biela's fragment,
// epoch 2026-09-22) and the MPC's 1986 orbit of Halley (epoch 1986-02-05); JPL's ELEMENTS.NUMBR
// (Ceres, epoch MJD 61200) and ELEMENTS.COMET (Halley, solution J863/77, epoch MJD 49400).
// Each comes with the published numbers written out for PyEphem ("minor" epoch, a, e, i, node,
// peri, M; "comet" perihelion time, q, e, i, node, peri).
const struct {
    const char* line;
    const char* name;
    const char* designation;
    const char* pyephem;
} published[] = {
    {"00001    3.34  0.15 K2555 188.70269   73.27343   80.25221   10.58780  0.0794013  0.21424651"
     "   2.7660512  0 E2024-V47  7330 125 1801-2024 0.80 M-v 30k MPCLINUX   4000      (1) Ceres"
     "              20241101",
     "(1) Ceres", "1", "minor 2460800.5,2.7660512,0.0794013,10.58780,80.25221,73.27343,188.70269"},
    {"00002    4.2   0.15 K205V 144.97567  310.20237  173.02474   34.83293  0.2299723  0.21334458"
     "   2.7738415  0 MPO492748  8027 109 1821-2019 0.58 M-v 28h Williams   0000      (2) Pallas"
     "             20190812",
     "(2) Pallas", "2",
     "minor 2459000.5,2.7738415,0.2299723,34.83293,173.02474,310.20237,144.97567"},
    {"0001P         1986 02  9.4589  0.574761  0.967482  111.8566   59.0994  162.2516  19860205"
     "   4.0  6.0  1P/Halley                                                 98, 1083",
     "1P/Halley", "1P", "comet 2446470.9589,0.574761,0.967482,162.2516,59.0994,111.8566"},
    {"    CJ95O010  1997 03 29.0284  0.925995  0.994895  130.7313  281.8097   89.7335  20261017"
     "  -2.0  4.0  C/1995 O1 (Hale-Bopp)                                    MPC194091",
     "C/1995 O1 (Hale-Bopp)", "C/1995 O1",
     "comet 2450536.5284,0.925995,0.994895,89.7335,281.8097,130.7313"},
    {"0003D      a  2024 12  2.1391  0.827575  0.767046  192.1556  276.6851    7.2142  20260922"
     "  11.0  6.0  3D-A/Biela                                                76, 1135",
     "3D-A/Biela", "3D", "comet 2460646.6391,0.827575,0.767046,7.2142,276.6851,192.1556"},
    {"     1 Ceres             61200  2.7655526 0.07969230  10.58803  73.29421  80.24863 "
     "274.4193464"
     "  3.34  0.12 JPL 48",
     "(1) Ceres", "1",
     "minor 2461200.5,2.7655526,0.07969230,10.58803,80.24863,73.29421,274.4193464"},
    {"  1P/Halley                                  49400  0.58597811 0.96714291 162.26269 111.33249"
     "  58.42008 19860205.89532 JPL J863/77",
     "1P/Halley", "1P", "comet 2446467.39532,0.58597811,0.96714291,162.26269,58.42008,111.33249"},
};

double angleBetween(const Vec3d& a, const Vec3d& b) {
    return std::acos(std::fmin(1.0, a.dotProduct(b) / (a.getLength() * b.getLength()))) / degToRad;
}

Vec3d direction(double lonDeg, double latDeg) {
    const double lon = lonDeg * degToRad, lat = latDeg * degToRad;
    return Vec3d(std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat));
}

} // namespace

TEST(ElementLines, PublishedLinesPlaceTheirBodiesAsPyEphemDoes) {
    for (const auto& c : published) {
        ImportedBody body;
        ASSERT_EQ(readElementLine(c.line, body), "") << c.line;
        EXPECT_EQ(body.name, c.name);
        EXPECT_EQ(body.designation, c.designation) << c.name;
        // A year and ten years before the epoch, on the two-body orbit of the elements.
        const double epoch = body.elements.epochJd;
        const std::vector<double> jds = {epoch - 365.25, epoch - 3652.5};
        const std::vector<ReferenceRow> rows = pyephemReference(c.pyephem, jds);
        ASSERT_EQ(rows.size(), jds.size()) << c.name;
        for (size_t i = 0; i < jds.size(); ++i) {
            const Vec3d ours = keplerPosition(body.elements, jds[i]);
            const Vec3d theirs = direction(std::stod(rows[i][2]), std::stod(rows[i][3]));
            EXPECT_LT(angleBetween(ours, theirs), 0.05) << c.name << " at JD " << jds[i];
        }
    }
}

TEST(ElementLines, PackedDatesAndDesignations) {
    // The MPC's own examples of its packed forms.
    const struct {
        const char* packed;
        const char* unpacked;
    } designations[] = {{"00001", "1"},
                        {"A0345", "100345"},
                        {"a0017", "360017"},
                        {"~0000", "620000"},
                        {"~AZaz", "3140113"},
                        {"J95X00A", "1995 XA"},
                        {"K07Tf8A", "2007 TA418"},
                        {"J95O010", "1995 O1"},
                        {"K12Xa0a", "2012 X360-A"},
                        {"K07T", ""},
                        {"Z07Tf8A", ""},
                        {"K0!Tf8A", ""}};
    for (const auto& d : designations)
        EXPECT_EQ(unpackMpcDesignation(d.packed), d.unpacked) << d.packed;
    double jd = 0.0;
    ASSERT_TRUE(unpackMpcDate("K2555", jd));
    EXPECT_DOUBLE_EQ(jd, 2460800.5); // 2025 May 5
    ASSERT_TRUE(unpackMpcDate("J9611", jd));
    EXPECT_DOUBLE_EQ(jd, 2450083.5); // 1996 January 1
    for (const char* bad : {"K25D5", "K2550", "K255W", "M2555", "K2x55", "K255"})
        EXPECT_FALSE(unpackMpcDate(bad, jd)) << bad;
}

TEST(ElementsFile, BrokenAndOpenLinesAreCountedWithTheirNumbersTheRestRead) {
    std::string text = "Num   Name              Epoch      a          e        i\n"
                       "------ ----------------- ----- ---------- ---------- ---------\n";
    text += std::string(published[5].line) + "\r\n";
    // A line cut short, a number that is none, and an open orbit (C/2023 A3, CometEls.txt 2026).
    text += std::string(published[0].line).substr(0, 60) + "\n";
    std::string broken = published[2].line;
    broken.replace(31, 8, "0.57x761");
    text += broken + "\n\n";
    text +=
        "    CK23A030  2024 09 27.8396  0.391298  1.000182  308.5876   21.6807  139.0983  20261103"
        "   6.5  3.2  C/2023 A3 (Tsuchinshan-ATLAS)                            MPEC 2026-O98\n";
    text += std::string(published[3].line);
    std::istringstream in(text);
    const ElementsFileContents read = readElementsFile(in);
    EXPECT_EQ(read.lines, 8u);
    ASSERT_EQ(read.bodies.size(), 2u);
    EXPECT_EQ(read.bodies[0].name, "(1) Ceres");
    EXPECT_EQ(read.bodies[1].designation, "C/1995 O1");
    ASSERT_EQ(read.malformed, 3u);
    EXPECT_EQ(read.problems[0].lineNumber, 4u);
    EXPECT_EQ(read.problems[1].lineNumber, 5u);
    EXPECT_NE(read.problems[1].what.find("perihelion distance"), std::string::npos);
    EXPECT_EQ(read.problems[2].lineNumber, 7u);
    EXPECT_NE(read.problems[2].what.find("open orbit"), std::string::npos);
    // Fainter than magnitude 3 (Ceres is 3.34, Hale-Bopp -2.0): only Hale-Bopp stays.
    std::istringstream again(text);
    EXPECT_EQ(readElementsFile(again, 3.0).bodies.size(), 1u);
}

// What the fuzzer found: an epoch of five digits cut into month and day past its end, and an
// angle of 1e308 degrees that passed as a number and made the orbit no place at all.
TEST(ElementsFile, AShortEpochAndAnAngleBeyondATurnAreRefused) {
    std::string shortEpoch = published[3].line;
    shortEpoch.replace(81, 8, "19970   ");
    const std::string hugeAngle = "     1 Ceres   61200  2.7655 0.0790 10.5864 1e308 80.2486 291.4";
    std::istringstream in(shortEpoch + "\n" + hugeAngle + "\n");
    const ElementsFileContents read = readElementsFile(in);
    EXPECT_TRUE(read.bodies.empty());
    ASSERT_EQ(read.problems.size(), 2u);
    EXPECT_NE(read.problems[0].what.find("epoch \"19970\""), std::string::npos)
        << read.problems[0].what;
    EXPECT_NE(read.problems[1].what.find("argument of perihelion \"1e308\""), std::string::npos)
        << read.problems[1].what;
}
