// Roman's table of constellation spans: its reader on small made-up tables (each fault named by
// file and line, the rest kept), and the shipped table against PyEphem's boundaries.
#include "objects/ConstellationSpans.h"
#include "map/MapTestSupport.h"
#include "support/PyEphem.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Three spans round the north pole, as the table starts, then a line of each fault.
const char* const smallTable = "# the pole first\n"
                               " 0:00:00 24:00:00 88:00 UMi\n"
                               "\n"
                               " 8:00:00 14:30:00 86:30 UMi\n"
                               " 0:00:00  8:00:00 85:00 Cep\n"
                               " 0:00:00 24:00:00 -90:00 Oct\n";

struct FaultCase {
    const char* line;
    const char* error;
};

const FaultCase faultCases[] = {
    {"0:00:00 24:00:00 88:00", "is not four fields"},
    {"0:00:00 24:00:00 88:00 UMi extra", "is not four fields"},
    {"0:00:00 2x:00:00 88:00 UMi", "not h:mm:ss or d:mm"},
    {"0:00:00 24:61:00 88:00 UMi", "not h:mm:ss or d:mm"},
    {"0:00:00 25:00:00 88:00 UMi", "outside 0 to 24 hours or empty"},
    {"8:00:00 8:00:00 88:00 UMi", "outside 0 to 24 hours or empty"},
    {"0:00:00 24:00:00 91:00 UMi", "declination outside -90 to 90"},
    {"0:00:00 24:00:00 88:00 Ursa", "not three letters"},
};

} // namespace

TEST(ConstellationSpans, FirstSpanHoldingTheDirectionNamesIt) {
    std::string log;
    ConstellationSpans table;
    log = TestEngine::captureLog([&] { table = readConstellationSpans(smallTable, "t.dat"); });
    EXPECT_EQ("", errorLines(log));
    ASSERT_EQ(4u, table.spans.size());
    EXPECT_EQ("UMi", table.constellationOf(37.95, 89.26)); // Polaris
    EXPECT_EQ("UMi", table.constellationOf(150.0, 87.0));
    EXPECT_EQ("Cep", table.constellationOf(60.0, 86.0));
    EXPECT_EQ("Oct", table.constellationOf(250.0, -10.0)); // the catch-all last span
    EXPECT_EQ("", ConstellationSpans().constellationOf(0.0, 0.0));
}

TEST(ConstellationSpans, NamesEachBadLineAndKeepsTheRest) {
    for (const FaultCase& c : faultCases) {
        const std::string text = std::string(smallTable) + c.line + "\n";
        ConstellationSpans table;
        const std::string log =
            TestEngine::captureLog([&] { table = readConstellationSpans(text, "t.dat"); });
        EXPECT_NE(std::string::npos,
                  errorLines(log).find("ERROR: constellation spans t.dat, line 7 "))
            << c.line << ": " << log;
        EXPECT_NE(std::string::npos, log.find(c.error)) << c.line << ": " << log;
        EXPECT_EQ(4u, table.spans.size()) << c.line;
    }
}

// PyEphem applies the same table after its own precession to B1875: every one of a thousand
// random directions must fall in the same constellation. PyEphem tells Serpens's two parts apart
// ("Se1" the Head, "Se2" the Tail); the IAU abbreviation, ours, is "Ser" for both.
TEST(ConstellationSpans, ShippedTableAgreesWithPyEphemEverywhere) {
    const ConstellationSpans table = readConstellationSpans(
        readTextFile(ORBIVANE_BINARY_DIR "/runtime/sky/constellation_spans.dat"),
        "constellation_spans.dat");
    EXPECT_GT(table.spans.size(), 350u);
    const std::vector<ReferenceRow> rows = pyephemReference("constellations", {});
    ASSERT_EQ(1000u, rows.size()) << "PyEphem (python3-ephem) did not answer";
    int agree = 0;
    for (const ReferenceRow& row : rows) {
        const double ra = std::atof(row[0].c_str()), dec = std::atof(row[1].c_str());
        const std::string theirs = row[2] == "Se1" || row[2] == "Se2" ? "Ser" : row[2];
        const std::string ours = table.constellationOf(ra, dec);
        agree += ours == theirs;
        EXPECT_EQ(theirs, ours) << "RA " << ra << " Dec " << dec;
    }
    EXPECT_EQ(1000, agree);
}
