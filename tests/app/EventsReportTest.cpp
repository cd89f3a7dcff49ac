// --events through the program's own entry: the CSV alone on standard output with exit code 0,
// refused dates and kinds named on standard error with exit code 2, no window either way.
#include "app/Application.h"
#include "base/Log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct ProgramOutput {
    int code;
    std::string out, err;
};

std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// runApplication with standard output and error sent to files for the run. The files are named
// after the process: ctest runs each test of this file as a process of its own, side by side.
ProgramOutput runProgram(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "orbivane");
    const std::string stem =
        std::string(ORBIVANE_BINARY_DIR) + "/events_" + std::to_string(getpid());
    const std::string outPath = stem + "_out.txt", errPath = stem + "_err.txt";
    fflush(stdout);
    fflush(stderr);
    const int savedOut = dup(1), savedErr = dup(2);
    EXPECT_NE(nullptr, freopen(outPath.c_str(), "w", stdout));
    EXPECT_NE(nullptr, freopen(errPath.c_str(), "w", stderr));
    ProgramOutput run;
    run.code = runApplication(static_cast<int>(arguments.size()), arguments.data());
    fflush(stdout);
    fflush(stderr);
    dup2(savedOut, 1);
    dup2(savedErr, 2);
    close(savedOut);
    close(savedErr);
    logToStandardError(false);
    run.out = readAll(outPath);
    run.err = readAll(errPath);
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    return run;
}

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

} // namespace
