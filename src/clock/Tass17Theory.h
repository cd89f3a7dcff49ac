// TASS 1.7 (Vienne and Duriez), the theory of Saturn's large moons, from its coefficients: the
// moons' places over Saturn's centre in the ecliptic of J2000.
#pragma once

#include "clock/MoonTheory.h"
#include "clock/TermSeries.h"

#include <memory>
#include <vector>

class Tass17Theory : public MoonTheory {
  public:
    // Reads the coefficient file's text (data/saturn_tass17.csv); null with the first fault.
    static std::unique_ptr<Tass17Theory> read(const std::string& text, TheoryFileError& error);

    int moonIndex(const char* name) const override;
    Vec3d position(int moon, double jdTt) const override;
    // Fitted to observations of 1874-1988, its long-period terms (Mimas's libration with Tethys,
    // Titan's and Iapetus's slow ones) found analytically. The theory is used for AD 1700 to 2300
    // and handed to the mean elements over the century beyond.
    double firstJd() const override { return 2341972.5; } // 1700-01-01
    double lastJd() const override { return 2561117.5; }  // 2300-01-01

  private:
    explicit Tass17Theory(TermSeries series);

    // The series' angles at t years from the epoch, the long-period parts of the mean
    // longitudes included (the short-period terms' arguments hold them).
    const std::vector<double>& anglesAt(double t) const;

    TermSeries series;
    // Tells this theory's angles from another's in the buffer anglesAt keeps: a later theory may
    // stand at a freed one's address with another file's angles.
    const unsigned long id;
    // The terms the sums take, by moon (the long-period parts of the mean longitudes apart).
    std::vector<SeriesTerm> libration;
    std::vector<std::vector<SeriesTerm>> moonTerms;
};
