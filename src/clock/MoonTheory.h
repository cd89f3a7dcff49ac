// A dedicated theory of some of a planet's moons behind one interface, and the hand-over between
// it and a moon's mean elements outside the years the theory holds for.
#pragma once

#include "clock/Kepler.h"

#include <string>

// The first fault found in a theory's coefficient file.
struct TheoryFileError {
    int line = 0; // counted from 1
    std::string message;
};

class MoonTheory {
  public:
    virtual ~MoonTheory() = default;

    // The index of a moon the theory covers, by its name ("Io"); -1 for any other.
    virtual int moonIndex(const char* name) const = 0;
    // Position of a moon relative to its planet's centre at a moment (TT), ecliptic J2000, in
    // units of the moon's mean distance.
    virtual Vec3d position(int moon, double jdTt) const = 0;
    // The moments (TT) between which the theory holds without help.
    virtual double firstJd() const = 0;
    virtual double lastJd() const = 0;
};

// Days over which a theory hands over to the mean elements beyond either end of its years.
constexpr double moonTheoryBlendDays = 36525.0;

// A moon's place (unit of mean.a): the theory's within its years, the mean elements' from a
// century beyond them, and in that century a mix that moves from one to the other smoothly. A
// theory giving no finite place leaves it to the mean elements.
Vec3d blendedMoonPosition(const MoonTheory& theory, int moon, const KeplerElements& mean,
                          double jdTt);
