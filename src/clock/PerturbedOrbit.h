// The path of a comet or asteroid under the pull of the Sun and the planets, integrated from one
// set of osculating elements outward in both directions as far as it is asked for, and kept:
// the integrator's steps are stored with place, velocity and acceleration, and a moment between
// two of them is placed by the quintic through both ends.
#pragma once

#include "clock/Kepler.h"
#include "clock/OrbitStepper.h"

#include <atomic>
#include <mutex>
#include <vector>

class PerturbedOrbit {
  public:
    // Elements osculating at their epoch, heliocentric, ecliptic J2000, a in AU.
    explicit PerturbedOrbit(const KeplerElements& elements);

    // Heliocentric place (AU, ecliptic J2000) at a moment (TT), integrating up to it first.
    // Beyond the reach of the integration (maxReachDays, or a step that would not converge) the
    // place is the elements' two-body one.
    Vec3d place(double jdTt);
    // The place when the path already reaches the moment; false otherwise.
    bool storedPlace(double jdTt, Vec3d& out) const;
    // Integrates until the path covers the moment (or cannot go further); returns early, with the
    // path shorter, once `stop` is set.
    void extendTo(double jdTt, const std::atomic<bool>* stop = nullptr);

    const KeplerElements& elements() const { return start; }
    // How far from the epoch the path may go, in days: the planets' theories and the
    // planets' masses alone make nothing better than two-body motion much further.
    static constexpr double maxReachDays = 5000.0 * 365.25;

  private:
    // One direction of the path: the epoch's state first, then each step's end in order.
    struct Branch {
        std::vector<OrbitState> states;
        double nextStep = 0.0;
        bool ended = false;
    };
    bool covers(const Branch& branch, double jdTt) const;
    void extendBranch(Branch& branch, double jdTt, const std::atomic<bool>* stop);

    const KeplerElements start;
    Branch ahead, behind;
    bool accelerationKnown = false; // of the epoch's state
    mutable std::mutex pathLock;    // guards the branches' states
    std::mutex extending;           // one extender at a time
};

// The position and velocity of a set of elements at their epoch, in the elements' units per day.
OrbitState stateOfElements(const KeplerElements& elements);
