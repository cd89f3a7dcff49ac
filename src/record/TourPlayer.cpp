// The tour's steps run on its own time, so that a recording steps through them frame by frame.
#include "record/TourPlayer.h"

#include <algorithm>
#include <cmath>

namespace {

bool takesTime(const TourStep& step) {
    return step.action == TourAction::wait || step.action == TourAction::orbit;
}

// The time left in a step that is less than this is rounding, not a frame still to come.
constexpr double slackSeconds = 1e-6;

constexpr double pi = 3.14159265358979323846;

} // namespace

void TourPlayer::runAtOnce(const TourStep& step) {
    switch (step.action) {
    case TourAction::date:
        if (actions_.setDate)
            actions_.setDate(step.jdUt);
        break;
    case TourAction::rate:
        if (actions_.setRate)
            actions_.setRate(step.number);
        break;
    case TourAction::goTo:
        if (actions_.goTo)
            actions_.goTo(step.text);
        break;
    case TourAction::caption:
        if (actions_.caption)
            actions_.caption(step.text, step.number);
        break;
    case TourAction::command:
        if (actions_.command)
            actions_.command(step.text);
        break;
    case TourAction::view:
        if (actions_.view)
            actions_.view(step.text, step.line);
        break;
    case TourAction::wait:
    case TourAction::orbit:
        break;
    }
}

bool TourPlayer::advance(double seconds) {
    if (paused_)
        return !finished();
    double left = std::max(0.0, seconds);
    while (!finished()) {
        const TourStep& step = steps_[next_];
        if (!takesTime(step)) {
            runAtOnce(step);
            ++next_;
            continue;
        }
        const double taken = std::min(left, step.number - intoStep_);
        if (step.action == TourAction::orbit && actions_.turn && taken > 0.0)
            actions_.turn(step.degrees * pi / 180.0 * taken / step.number);
        intoStep_ += taken;
        left -= taken;
        if (step.number - intoStep_ > slackSeconds)
            break;
        intoStep_ = 0.0;
        ++next_;
    }
    return !finished();
}

double tourSeconds(const std::vector<TourStep>& steps) {
    double seconds = 0.0;
    for (const TourStep& step : steps)
        if (takesTime(step))
            seconds += step.number;
    return seconds;
}
