// --events through the program's own entry: the CSV alone on standard output with exit code 0,
// refused dates and kinds named on standard error with exit code 2, no window either way.
#include "support/ReportRun.h"

#include <gtest/gtest.h>

#include <string>

TEST(EventsReport, PrintsTheCsvOnStandardOutputOnly) {
    const ProgramOutput run = runProgram({"--events", "2024-04-01T00:00Z", "2024-04-30T00:00Z",
                                          "--kind", "solar-eclipse,lunar-eclipse"});
    EXPECT_EQ(0, run.code);
    EXPECT_EQ("kind,subtype,time_utc,time_tt,bodies,magnitude,gamma\n"
              "solar-eclipse,total,2024-04-08T18:17:19Z,2024-04-08T18:18:28Z,Sun+Moon,1.0565,"
              "0.3430\n",
              run.out);
}

// The moons' phenomena and the perihelia take their orbits from the scene's maps, loaded without a
// window: the engine's and the loader's lines must stay off standard output.
TEST(EventsReport, MoonPhenomenaAndPeriheliaFromTheMaps) {
    // Without the maps there are no orbits: said so, and the CSV is empty but whole. (First: a
    // run that finds its data folder stays in it, and the process's folder, the build's, has none.)
    const ProgramOutput lost =
        runProgram({"--events", "2016-01-02T13:00Z", "2016-01-02T14:30Z", "--kind", "moon-transit",
                    "--data", "/nonexistent-orbivane-data"});
    EXPECT_EQ(0, lost.code);
    EXPECT_EQ("kind,subtype,time_utc,time_tt,bodies,magnitude,gamma\n", lost.out);
    EXPECT_NE(std::string::npos, lost.err.find("ERROR: the maps hold 0 of Jupiter's four"))
        << lost.err;
    const std::string data = ORBIVANE_BINARY_DIR "/runtime";
    const ProgramOutput run =
        runProgram({"--events", "2016-01-02T13:00Z", "2016-01-02T14:30Z", "--kind",
                    "moon-transit,moon-shadow-transit,perihelion", "--data", data.c_str()});
    EXPECT_EQ(0, run.code) << run.err;
    EXPECT_EQ("kind,subtype,time_utc,time_tt,bodies,magnitude,gamma\n"
              "moon-shadow-transit,start,2016-01-02T13:00:19Z,2016-01-02T13:01:27Z,Io,,\n"
              "moon-transit,start,2016-01-02T14:09:46Z,2016-01-02T14:10:54Z,Io,,\n",
              run.out)
        << run.err;
    const ProgramOutput halley = runProgram(
        {"--events", "1986-01-01Z", "1986-03-01Z", "--kind", "perihelion", "--data", data.c_str()});
    EXPECT_EQ("kind,subtype,time_utc,time_tt,bodies,magnitude,gamma\n"
              "perihelion,,1986-02-09T10:59:53Z,1986-02-09T11:00:48Z,Halley,,\n",
              halley.out);
}

TEST(EventsReport, RefusedDatesAndKindsAreNamedWithExitCodeTwo) {
    const struct {
        std::vector<const char*> arguments;
        const char* named;
    } cases[] = {
        {{"--events", "2024-02-30Z", "2024-03-01Z"}, "\"2024-02-30Z\""},
        {{"--events", "2024-01-01Z", "-4000-01-01Z"}, "\"-4000-01-01Z\""},
        {{"--events", "2024-01-01Z", "2025-01-01Z", "--kind", "comet"}, "\"comet\""},
    };
    for (const auto& c : cases) {
        const ProgramOutput run = runProgram(c.arguments);
        EXPECT_EQ(2, run.code) << c.named;
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_NE(std::string::npos, run.err.find(c.named)) << run.err;
    }
}
