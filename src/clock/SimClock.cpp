// The simulated clock's arithmetic.
#include "clock/SimClock.h"

#include "clock/DeltaT.h"

#include <cmath>

SimClock::SimClock(double jdUt, double rate) : jd_(2451545.0), rate_(0.0) {
    setJdUt(jdUt);
    setRate(rate);
}

double SimClock::jdTt() const {
    return terrestrialOfUniversal(jd_);
}

void SimClock::setRate(double secondsPerSecond) {
    if (std::isfinite(secondsPerSecond))
        rate_ = secondsPerSecond;
}

void SimClock::setJdUt(double jdUt) {
    if (std::isnan(jdUt))
        return;
    edge_ = Edge::none;
    if (jdUt <= firstJd) {
        jd_ = firstJd;
        edge_ = Edge::start;
    } else if (jdUt >= lastJd) {
        jd_ = lastJd;
        edge_ = Edge::end;
    } else {
        jd_ = jdUt;
    }
}

void SimClock::advance(double realSeconds) {
    if (!std::isfinite(realSeconds) || rate_ == 0.0)
        return;
    // At an edge, only a move back into the range goes anywhere.
    setJdUt(jd_ + realSeconds * rate_ / 86400.0);
}

SimClock& simulationClock() {
    static SimClock clock;
    return clock;
}
