// L1.2 (Lainey, Duriez and Vienne), the theory of Jupiter's four large moons, from its series:
// the moons' places over Jupiter's centre in the ecliptic of J2000.
#pragma once

#include "clock/MoonTheory.h"
#include "clock/TermSeries.h"

#include <memory>
#include <vector>

class L12Theory : public MoonTheory {
  public:
    // Reads the coefficient file's text (data/galilean_l12.csv); null with the first fault.
    static std::unique_ptr<L12Theory> read(const std::string& text, TheoryFileError& error);

    int moonIndex(const char* name) const override;
    Vec3d position(int moon, double jdTt) const override;
    // Fitted to observations of 1891-2003. Its published very long-period corrections (a
    // polynomial over AD 1140-2760) are not in the series used here, so the theory is used for AD
    // 1500 to 2500 and handed to the mean elements over the century beyond.
    double firstJd() const override { return 2268923.5; } // 1500-01-01
    double lastJd() const override { return 2634166.5; }  // 2500-01-01

  private:
    explicit L12Theory(TermSeries series);

    TermSeries series;
    // The terms each moon's sums take, and its mean distance (the series' constant semi-major
    // axis), the unit of its places.
    std::vector<std::vector<SeriesTerm>> moonTerms;
    std::vector<double> meanDistance;
};
