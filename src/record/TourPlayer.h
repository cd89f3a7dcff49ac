// Playing a tour's steps in order on the tour's own time: the steps that take time (wait, orbit)
// hold the tour for their seconds, every other step runs at once. The player knows nothing of the
// scene; the actions it is given do the work.
#pragma once

#include "record/TourScript.h"

#include <functional>
#include <string>
#include <vector>

// What the steps do to the scene.
struct TourActions {
    std::function<void(double jdUt)> setDate;
    std::function<void(double rate)> setRate;
    std::function<void(const std::string& body)> goTo;
    std::function<void(double radians)> turn; // an orbit's turn since the last frame
    std::function<void(const std::string& text, double seconds)> caption; // 0 s: until the next
    std::function<void(const std::string& name)> command;
    std::function<void(const std::string& text, int line)> view;
};

class TourPlayer {
  public:
    TourPlayer(std::vector<TourStep> steps, TourActions actions)
        : steps_(std::move(steps)), actions_(std::move(actions)) {}

    // Moves the tour on by `seconds` of its time, running the steps that fall due; a paused
    // tour stands still. False once every step has run.
    bool advance(double seconds);

    bool finished() const { return next_ >= steps_.size(); }
    bool paused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }

  private:
    void runAtOnce(const TourStep& step);

    std::vector<TourStep> steps_;
    TourActions actions_;
    size_t next_ = 0;
    double intoStep_ = 0.0; // seconds spent in the step that takes time
    bool paused_ = false;
};

// The seconds a tour takes to play: its waits and orbits.
double tourSeconds(const std::vector<TourStep>& steps);
