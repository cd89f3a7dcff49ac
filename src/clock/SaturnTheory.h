// Dourneau's theory of Saturn's seven large moons (Meeus's form) from its coefficient file: the
// moons' places over Saturn's centre in the ecliptic of J2000.
#pragma once

#include "clock/MoonTheory.h"
#include "clock/SaturnMoonOrbits.h"

#include <memory>
#include <string>

class SaturnTheory : public MoonTheory {
  public:
    // Reads the coefficient file's text; null with the first fault in error.
    static std::unique_ptr<SaturnTheory> read(const std::string& text, TheoryFileError& error);

    int moonIndex(const char* name) const override;
    Vec3d position(int moon, double jdTt) const override;
    // Fitted to observations of 1874-1985 (Dourneau); Iapetus's elements are polynomials in
    // time. The theory is used for AD 1700 to 2300 and handed to the mean elements over the
    // century beyond.
    double firstJd() const override { return 2341972.5; } // 1700-01-01
    double lastJd() const override { return 2561117.5; }  // 2300-01-01

  private:
    SaturnTheory() = default;

    DourneauConstants c{};
};
