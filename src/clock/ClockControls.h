// The clock's controls as plain logic on a SimClock: pause and resume at the rate it had, reverse,
// the speed steps and the finer ladder between them, real time, back to now, steps of a day or a
// sidereal day, and the clock's step once per frame by the real time elapsed. Keys and buttons that
// call these belong to the viewer's command table.
//
// Invariants: a paused clock has rate 0 and the controls keep the rate to resume at, which is
// never 0; every other rate the panel shows is read from the clock itself.
#pragma once

#include "clock/SimClock.h"

#include <cstdint>

class ClockControls {
  public:
    // The five speed steps, in simulated seconds per real second: one minute, hour, day, week and
    // 30 days per second.
    static constexpr int stepCount = 5;
    static constexpr double speedSteps[stepCount] = {60.0, 3600.0, 86400.0, 604800.0, 2592000.0};
    static constexpr double defaultRate = 60.0;
    // The finer ladder that slower and faster climb, from real time to a year per second: about
    // doubling at each rung, with the five steps among them.
    static constexpr int rungCount = 20;
    static constexpr double rungs[rungCount] = {
        1.0,      2.0,      5.0,       10.0,      30.0,      60.0,      300.0,
        900.0,    1800.0,   3600.0,    10800.0,   21600.0,   43200.0,   86400.0,
        172800.0, 604800.0, 1209600.0, 2592000.0, 7776000.0, 31557600.0};
    // A mean sidereal day in universal time: the stars come back to the same place.
    static constexpr double siderealDayDays = 0.99726956633;

    explicit ClockControls(SimClock& clock) : clock_(clock) {}

    // Pauses, or resumes at the rate the clock had.
    void togglePause();
    // Turns the direction, or the direction it will resume in while paused.
    void reverse();
    // Runs at `speed` (>= 0) in the direction it had, resuming if it was paused.
    void runAt(double speed);
    // Runs at speed step `step` (0 to 4); other steps are ignored.
    void runAtStep(int step);
    // Real time: forwards at one second per second, whatever the direction was, resuming.
    void realTime() { clock_.setRate(1.0); }
    // Jumps to a moment and runs forwards from it at `speed` (> 0), paused or not before: an
    // event to watch.
    void runForwardsFrom(double jdUt, double speed);
    // Jumps to the present moment of the computer's clock and runs forwards from it at the
    // start-up rate, resuming if paused: "now" is the present as it goes on.
    void backToNow();
    // One rung down or up the ladder from the speed it runs at (or would resume at), in the
    // direction it had, resuming if paused; it stays at the ends.
    void slower();
    void faster();
    // Moves the clock by `days` (negative: back), running or paused as it was.
    void step(double days) { clock_.setJdUt(clock_.jdUt() + days); }

    // One frame: moves the clock by the real time since the previous frame (milliseconds of a
    // real-time clock that wraps after 49 days); the first frame only takes the time.
    void advanceToRealTime(std::uint32_t realTimeMs);

    // True while the clock stands still by a pause.
    bool paused() const { return clock_.rate() == 0.0; }
    // True when the clock runs backwards, or would on resuming.
    bool backwards() const { return movingRate() < 0.0; }
    // The speed the clock runs at, or would on resuming: simulated seconds per real second, >= 0.
    double speed() const;

    // The rate to resume at and the frame time forgotten: the state at start-up.
    void reset();

  private:
    double movingRate() const;

    SimClock& clock_;
    double resumeRate_ = defaultRate;
    std::uint32_t lastRealTimeMs_ = 0;
    bool haveLastRealTime_ = false;
};

// The controls of the running program's clock.
ClockControls& clockControls();
