// The tour player: steps that take no time run together, waits and orbits hold the tour for their
// seconds whatever the frames' lengths, an orbit turns by its whole angle, a pause stands still.
#include "record/TourPlayer.h"

#include <gtest/gtest.h>

namespace {

struct Log {
    std::vector<std::string> done;
    double turned = 0.0;
};

TourActions logged(Log& log) {
    TourActions actions;
    actions.setDate = [&log](double) { log.done.push_back("date"); };
    actions.setRate = [&log](double rate) { log.done.push_back("rate " + std::to_string(rate)); };
    actions.goTo = [&log](const std::string& body) { log.done.push_back("goto " + body); };
    actions.turn = [&log](double radians) { log.turned += radians; };
    actions.caption = [&log](const std::string& text, double) { log.done.push_back(text); };
    actions.command = [&log](const std::string& name) { log.done.push_back(name); };
    return actions;
}

std::vector<TourStep> tour(const std::string& text) {
    std::vector<TourProblem> problems;
    std::vector<TourStep> steps = readTour(text, {}, problems);
    EXPECT_TRUE(problems.empty());
    return steps;
}

const char* const sample = "date 2026-12-17T00:00Z\n"
                           "goto Jupiter\n"
                           "caption Io\n"
                           "wait 1\n"
                           "orbit 2 90\n"
                           "command view.orbits\n";

} // namespace

TEST(TourPlayer, RunsStepsOnTheTourTime) {
    Log log;
    TourPlayer player(tour(sample), logged(log));
    EXPECT_TRUE(player.advance(0.0));
    EXPECT_EQ((std::vector<std::string>{"date", "goto Jupiter", "Io"}), log.done);
    // Frames of 1/25 s: 3 seconds of waits and orbits take exactly 75 frames.
    int frames = 0;
    while (player.advance(0.04))
        ++frames;
    EXPECT_EQ(74, frames);
    EXPECT_EQ("view.orbits", log.done.back());
    EXPECT_NEAR(3.14159265358979 / 2, log.turned, 1e-9);
    EXPECT_DOUBLE_EQ(3.0, tourSeconds(tour(sample)));
}

TEST(TourPlayer, AFrameLongerThanAStepGoesOnIntoTheNext) {
    Log log;
    TourPlayer player(tour("wait 0.5\nrate 60\nwait 0.5\ncaption end\n"), logged(log));
    EXPECT_TRUE(player.advance(0.75));
    EXPECT_EQ((std::vector<std::string>{"rate 60.000000"}), log.done);
    EXPECT_FALSE(player.advance(0.25));
    EXPECT_EQ("end", log.done.back());
}

TEST(TourPlayer, APausedTourStandsStill) {
    Log log;
    TourPlayer player(tour("orbit 1 180\ncaption end\n"), logged(log));
    player.advance(0.5);
    player.setPaused(true);
    EXPECT_TRUE(player.advance(10.0));
    EXPECT_NEAR(3.14159265358979 / 2, log.turned, 1e-9);
    player.setPaused(false);
    EXPECT_FALSE(player.advance(0.5));
    EXPECT_EQ("end", log.done.back());
}
