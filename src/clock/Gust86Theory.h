// GUST86 (Laskar and Jacobson), the theory of Uranus's five large moons, from its coefficients:
// the moons' places over Uranus's centre in the ecliptic of J2000.
#pragma once

#include "clock/MoonTheory.h"
#include "clock/TermSeries.h"

#include <memory>

class Gust86Theory : public MoonTheory {
  public:
    // Reads the coefficient file's text (data/uranus_gust86.csv); null with the first fault.
    static std::unique_ptr<Gust86Theory> read(const std::string& text, TheoryFileError& error);

    int moonIndex(const char* name) const override;
    Vec3d position(int moon, double jdTt) const override;
    // Built on Earth-based observations and Voyager 2's encounter of 1986; against JPL's
    // ephemeris its longitudes drift by about a tenth of a degree in forty years from the 1980s.
    // The theory is used for AD 1700 to 2300 and handed to the mean elements over the century
    // beyond.
    double firstJd() const override { return 2341972.5; } // 1700-01-01
    double lastJd() const override { return 2561117.5; }  // 2300-01-01

  private:
    explicit Gust86Theory(TermSeries series) : series(std::move(series)) {}

    TermSeries series;
};
