// Lieske's E5 theory of Jupiter's Galilean moons (Meeus's high-accuracy form) from its
// coefficients: the moons' places over Jupiter's centre in the ecliptic of J2000.
#pragma once

#include "clock/MoonTheory.h"
#include "clock/TermSeries.h"

#include <memory>

class GalileanTheory : public MoonTheory {
  public:
    // Reads the coefficient file's text (data/galilean_e5.csv); null with the first fault.
    static std::unique_ptr<GalileanTheory> read(const std::string& text, TheoryFileError& error);

    int moonIndex(const char* name) const override;
    Vec3d position(int moon, double jdTt) const override;
    // E5 was fitted to observations of the 17th to the 20th century; against JPL's ephemeris of
    // 1900-2047 Io's longitude drifts by about a tenth of a degree a century. The theory is used
    // for AD 1500 to 2500 and handed to the mean elements over the century beyond.
    double firstJd() const override { return 2268923.5; } // 1500-01-01
    double lastJd() const override { return 2634166.5; }  // 2500-01-01

  private:
    explicit GalileanTheory(TermSeries series) : series(std::move(series)) {}

    // The angles at a moment and each moon's place once asked for, kept: the moons' animators
    // ask for one each at the same moment, and a scene may place only some moons by this theory.
    void evaluateAngles(double jdTt) const;
    Vec3d moonPlace(int moon, std::vector<double>& angles, double jdTt) const;

    TermSeries series;
    mutable double evaluatedJd = -1e300;
    mutable std::vector<double> angles;
    mutable Vec3d places[4];
    mutable bool placed[4] = {};
};
