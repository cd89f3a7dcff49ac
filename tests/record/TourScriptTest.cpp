// Tour files: every step read with its arguments, and each wrong line told by line and column and
// left out while the rest of the tour is read.
#include "record/TourScript.h"

#include "clock/DateParser.h"

#include <gtest/gtest.h>

namespace {

const TourNames names{
    [](const std::string& name) { return name == "Jupiter" || name == "Halley's Comet"; },
    [](const std::string& name) { return name == "view.orbits"; }};

} // namespace

TEST(TourScript, ReadsEveryStep) {
    const std::string tour = "# The Galilean moons\r\n"
                             "\n"
                             "date 2026-12-17T00:00Z\n"
                             "rate  21600\n"
                             "goto Halley's Comet\n"
                             "orbit 12 -90\n"
                             "orbit 4\n"
                             "caption 6 Io goes round in 42 hours\n"
                             "caption Europa\n"
                             "wait 2.5\n"
                             "command view.orbits\n"
                             "view orbivane-view 1 fov=20\n";
    std::vector<TourProblem> problems;
    const std::vector<TourStep> steps = readTour(tour, names, problems);
    EXPECT_TRUE(problems.empty()) << problems[0].what;
    ASSERT_EQ(10u, steps.size());
    EXPECT_EQ(TourAction::date, steps[0].action);
    EXPECT_EQ(3, steps[0].line);
    EXPECT_EQ(parseDate("2026-12-17T00:00Z").jdUt, steps[0].jdUt);
    EXPECT_EQ(21600.0, steps[1].number);
    EXPECT_EQ("Halley's Comet", steps[2].text);
    EXPECT_EQ(12.0, steps[3].number);
    EXPECT_EQ(-90.0, steps[3].degrees);
    EXPECT_EQ(360.0, steps[4].degrees);
    EXPECT_EQ(6.0, steps[5].number);
    EXPECT_EQ("Io goes round in 42 hours", steps[5].text);
    EXPECT_EQ(0.0, steps[6].number); // until the next caption
    EXPECT_EQ("Europa", steps[6].text);
    EXPECT_EQ(2.5, steps[7].number);
    EXPECT_EQ("view.orbits", steps[8].text);
    EXPECT_EQ("orbivane-view 1 fov=20", steps[9].text);
}

TEST(TourScript, TellsEachWrongLineByLineAndColumnAndReadsTheRest) {
    const struct {
        const char* line;
        int column;
        const char* what;
    } cases[] = {
        {"fly Jupiter", 1, "unknown step \"fly\"; the steps are date, rate, goto"},
        {"  goto Vulcan", 8, "\"Vulcan\" names no body"},
        {"goto", 5, "goto needs an argument"},
        {"command view.nothing", 9, "\"view.nothing\" is no command's name"},
        {"wait soon", 6, "\"soon\" is not a number of seconds from 0 to 86400"},
        {"wait -1", 6, "\"-1\" is not a number of seconds"},
        {"orbit 0", 7, "\"0\" is not a number of seconds from 0.001"},
        {"orbit 5 lots", 9, "\"lots\" is not a number of degrees"},
        {"rate 1e999", 6, "\"1e999\" is not a number of simulated seconds"},
        {"date 2026-13-01Z", 6, ""},
    };
    for (const auto& c : cases) {
        std::vector<TourProblem> problems;
        const std::vector<TourStep> steps =
            readTour(std::string("wait 1\n") + c.line + "\nwait 2\n", names, problems);
        ASSERT_EQ(1u, problems.size()) << c.line;
        EXPECT_EQ(2, problems[0].line) << c.line;
        EXPECT_EQ(c.column, problems[0].column) << c.line;
        EXPECT_EQ(0u, problems[0].what.find(c.what)) << problems[0].what;
        ASSERT_EQ(2u, steps.size()) << "the lines around it are read: " << c.line;
        EXPECT_EQ(3, steps[1].line);
    }
}

TEST(TourScript, LeavesOutOverlongLinesAndLinesPastTheLast) {
    std::vector<TourProblem> problems;
    std::string tour = "caption " + std::string(longestTourLine, 'x') + "\nwait 1\n";
    EXPECT_EQ(1u, readTour(tour, names, problems).size());
    ASSERT_EQ(1u, problems.size());
    EXPECT_EQ(1, problems[0].line);
    problems.clear();
    tour.clear();
    for (int i = 0; i <= mostTourLines; ++i)
        tour += "wait 1\n";
    EXPECT_EQ(static_cast<size_t>(mostTourLines), readTour(tour, names, problems).size());
    ASSERT_EQ(1u, problems.size());
    EXPECT_EQ(mostTourLines + 1, problems[0].line);
}
