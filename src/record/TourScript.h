// The tour file: a plain-text presentation, one step a line, read into steps a player runs in
// order. A line is a keyword and its arguments; '#' begins a comment line; blank lines are
// skipped. The steps:
//   date WHEN             set the clock (ISO 8601, as --date)
//   rate SECONDS          simulated seconds a second (0 pauses)
//   goto BODY             fly to a body and follow it
//   orbit SECONDS [DEG]   turn round the followed body for that long (DEG degrees, 360 if left out)
//   caption [SECONDS] TEXT  show TEXT in large letters (until the next caption, or that long)
//   wait SECONDS          let the scene run
//   command NAME          run a command of the command table by its name (view.orbits, ...)
//   view TEXT             put a view text in force
#pragma once

#include <functional>
#include <string>
#include <vector>

enum class TourAction { date, rate, goTo, orbit, caption, wait, command, view };

struct TourStep {
    TourAction action = TourAction::wait;
    int line = 0;           // in the file, from 1
    double jdUt = 0.0;      // date
    double number = 0.0;    // rate; orbit, caption and wait seconds (caption 0: until the next)
    double degrees = 360.0; // orbit
    std::string text;       // goto: the body; caption: the text; command: the name; view: the text
};

struct TourProblem {
    int line = 0, column = 0; // from 1
    std::string what;
};

// The names a tour may use, checked as it is read: a body's name, a command's name.
struct TourNames {
    std::function<bool(const std::string&)> isBody;
    std::function<bool(const std::string&)> isCommand;
};

// The longest line and the most lines read; a longer line is told and skipped, the lines past the
// last are told once.
constexpr size_t longestTourLine = 1000;
constexpr int mostTourLines = 10000;

// Reads a tour. Each wrong line is told with its line and column and left out; the other lines
// become steps.
std::vector<TourStep> readTour(const std::string& text, const TourNames& names,
                               std::vector<TourProblem>& problems);
