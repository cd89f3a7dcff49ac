// Adding comets and asteroids from a file and taking them away again, through the program's
// command line: the store in the user's data folder, the bodies in the positions report, the
// refused lines named with their numbers, and a store that keeps what it cannot read.
#include "map/ElementsStore.h"
#include "support/ReportRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// MPCORB.DAT of November 2024 and CometEls.txt of 2026 (see tests/map/ElementLinesTest.cpp).
const char* const ceresLine =
    "00001    3.34  0.15 K2555 188.70269   73.27343   80.25221   10.58780  0.0794013  0.21424651"
    "   2.7660512  0 E2024-V47  7330 125 1801-2024 0.80 M-v 30k MPCLINUX   4000      (1) Ceres"
    "              20241101";
const char* const haleBoppLine =
    "    CJ95O010  1997 03 29.0284  0.925995  0.994895  130.7313  281.8097   89.7335  20261017"
    "  -2.0  4.0  C/1995 O1 (Hale-Bopp)                                    MPC194091";

class ElementsImport : public testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/orbivane-elements-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        home = pattern;
        const char* before = getenv("XDG_DATA_HOME");
        hadDataHome = before != nullptr;
        if (before)
            savedDataHome = before;
        setenv("XDG_DATA_HOME", home.c_str(), 1);
    }
    void TearDown() override {
        if (hadDataHome)
            setenv("XDG_DATA_HOME", savedDataHome.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        const std::string clean = "rm -rf '" + home + "'";
        EXPECT_EQ(system(clean.c_str()), 0);
    }
    std::string write(const char* name, const std::string& text) {
        const std::string path = home + "/" + name;
        std::ofstream(path) << text;
        return path;
    }
    std::string store() {
        std::ifstream in(elementStoreFile(home + "/orbivane"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static std::string positions() {
        const std::string runtime = std::string(ORBIVANE_BINARY_DIR) + "/runtime";
        return runProgram({"--data", runtime.c_str(), "--print-positions", "--date", "2026-12-01"})
            .out;
    }

    std::string home, savedDataHome;
    bool hadDataHome = false;
};

} // namespace

TEST_F(ElementsImport, AddedBodiesAreShownUntilTakenAway) {
    const std::string file = write("new.txt", std::string(ceresLine) + "\n" + haleBoppLine + "\n");
    const ProgramOutput added = runProgram({"--add-elements", file.c_str()});
    EXPECT_EQ(added.code, 0) << added.err;
    EXPECT_NE(added.out.find("Added 2, replaced 0; 2 bodies"), std::string::npos) << added.out;
    std::string report = positions();
    EXPECT_NE(report.find("\n(1) Ceres,"), std::string::npos);
    EXPECT_NE(report.find("\nC/1995 O1 (Hale-Bopp),"), std::string::npos);
    // The same comet again replaces its line; the brightness limit leaves Ceres (3.34) out.
    const ProgramOutput again =
        runProgram({"--add-elements", file.c_str(), "--max-magnitude", "3"});
    EXPECT_NE(again.out.find("Added 0, replaced 1; 2 bodies"), std::string::npos) << again.out;
    const ProgramOutput removed = runProgram({"--remove-elements", "C/1995 O1"});
    EXPECT_EQ(removed.code, 0) << removed.err;
    report = positions();
    EXPECT_NE(report.find("\n(1) Ceres,"), std::string::npos);
    EXPECT_EQ(report.find("Hale-Bopp),"), std::string::npos);
    EXPECT_EQ(runProgram({"--remove-elements", "C/1995 O1"}).code, 1);
}

TEST_F(ElementsImport, RefusedLinesAreNamedAndTheStoreKeepsWhatItCannotRead) {
    // A store line that no longer reads (cut short) stays through every change.
    ASSERT_EQ(system(("mkdir -p '" + home + "/orbivane'").c_str()), 0);
    const std::string cut = std::string(ceresLine).substr(0, 50);
    write("orbivane/elements.txt", cut + "\n");
    std::string broken = haleBoppLine;
    broken.replace(41, 8, "0.99x895");
    const std::string file = write("new.txt", "\n" + broken + "\n" + ceresLine + "\n");
    const ProgramOutput added = runProgram({"--add-elements", file.c_str()});
    EXPECT_EQ(added.code, 0);
    EXPECT_NE(added.err.find("ERROR: " + file + " line 2: eccentricity"), std::string::npos)
        << added.err;
    EXPECT_EQ(store(), cut + "\n" + ceresLine + "\n");
    // Nothing to add: the store stays as it was.
    const std::string empty = write("empty.txt", "no elements here\n" + broken + "\n");
    EXPECT_EQ(runProgram({"--add-elements", empty.c_str()}).code, 1);
    EXPECT_EQ(runProgram({"--add-elements", (home + "/missing.txt").c_str()}).code, 1);
    EXPECT_EQ(store(), cut + "\n" + ceresLine + "\n");
}
