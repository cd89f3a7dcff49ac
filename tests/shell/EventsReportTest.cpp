// --events through the program's own entry: the CSV alone on standard output with exit code 0,
// refused dates and kinds named on standard error with exit code 2, no window either way.
#include "shell/Application.h"
#include "shell/Log.h"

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
    const std::string stem = std::string(ORBIVANE_BINARY_DIR) + "/events_" + std::to_string(getpid());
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
                                          "--kind", "solar-eclipse,lunar-eclipse,moon-transit"});
    EXPECT_EQ(0, run.code);
    EXPECT_EQ("kind,subtype,time_utc,time_tt,bodies,magnitude,gamma\n"
              "solar-eclipse,total,2024-04-08T18:17:14Z,2024-04-08T18:18:28Z,Sun+Moon,1.0565,"
              "0.3430\n",
              run.out);
    // A kind asked for that is not computed yet is said so, apart from the data.
    EXPECT_NE(std::string::npos, run.err.find("moon-transit events are not computed yet"));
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
