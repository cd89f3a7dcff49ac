// Running a command-line report with its output caught in files.
#include "support/ReportRun.h"

#include "app/Application.h"
#include "base/Log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

ProgramOutput runProgram(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "orbivane");
    const std::string stem =
        std::string(ORBIVANE_BINARY_DIR) + "/report_" + std::to_string(getpid());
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
