// Pause, direction, speed steps, the ladder, back to now and the per-frame step of the clock.
#include "clock/ClockControls.h"

#include "clock/LocalTime.h"

double ClockControls::movingRate() const {
    const double rate = clock_.rate();
    return rate != 0.0 ? rate : resumeRate_;
}

void ClockControls::togglePause() {
    if (clock_.rate() != 0.0) {
        resumeRate_ = clock_.rate();
        clock_.setRate(0.0);
    } else {
        clock_.setRate(resumeRate_);
    }
}

void ClockControls::reverse() {
    if (clock_.rate() != 0.0)
        clock_.setRate(-clock_.rate());
    else
        resumeRate_ = -resumeRate_;
}

void ClockControls::runAt(double speed) {
    clock_.setRate(movingRate() < 0.0 ? -speed : speed);
}

void ClockControls::runAtStep(int step) {
    if (step >= 0 && step < stepCount)
        runAt(speedSteps[step]);
}

void ClockControls::runForwardsFrom(double jdUt, double speed) {
    if (!(speed > 0.0))
        return;
    clock_.setJdUt(jdUt);
    clock_.setRate(speed);
}

void ClockControls::backToNow() {
    clock_.setJdUt(currentJulianDate());
    resumeRate_ = defaultRate;
    clock_.setRate(defaultRate);
}

void ClockControls::slower() {
    // The highest rung below the speed: a speed between rungs (an event's) goes to the one under.
    const double now = speed();
    double next = rungs[0];
    for (double rung : rungs)
        if (rung < now * (1.0 - 1e-9))
            next = rung;
    runAt(next);
}

void ClockControls::faster() {
    const double now = speed();
    double next = rungs[rungCount - 1];
    for (int i = rungCount - 1; i >= 0; --i)
        if (rungs[i] > now * (1.0 + 1e-9))
            next = rungs[i];
    runAt(next);
}

void ClockControls::advanceToRealTime(std::uint32_t realTimeMs) {
    if (haveLastRealTime_) {
        // Unsigned: a wrap of the millisecond count still gives the time between the frames.
        const std::uint32_t elapsed = realTimeMs - lastRealTimeMs_;
        clock_.advance(elapsed / 1000.0);
    }
    lastRealTimeMs_ = realTimeMs;
    haveLastRealTime_ = true;
}

double ClockControls::speed() const {
    const double rate = movingRate();
    return rate < 0.0 ? -rate : rate;
}

void ClockControls::reset() {
    resumeRate_ = defaultRate;
    haveLastRealTime_ = false;
}

ClockControls& clockControls() {
    static ClockControls controls(simulationClock());
    return controls;
}
