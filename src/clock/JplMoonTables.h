// JPL's places of some moons over the years its ephemerides cover, as the Chebyshev series that
// tools/gen_jpl_moons.py fits to them: the moon from its planet's centre, ecliptic of J2000, in
// units of the moon's mean distance.
#pragma once

#include "clock/Vec3d.h"

#include <memory>
#include <string>
#include <vector>

class JplMoonTables {
  public:
    // Reads the file's bytes; null with what was wrong in error.
    static std::unique_ptr<JplMoonTables> read(const std::string& bytes, std::string& error);

    int seriesCount() const { return int(tables.size()); }
    // The index of a moon's series by its name; -1 when the file has none.
    int seriesIndex(const char* name) const;
    std::string seriesName(int series) const { return tables[series].name; }
    double firstJd(int series) const { return tables[series].firstJd; }
    double lastJd(int series) const;
    // The place at a moment (TT) between firstJd and lastJd.
    Vec3d position(int series, double jdTt) const;

  private:
    struct Series {
        std::string name;
        double firstJd;
        double segmentDays;
        int degree;
        int segments;
        std::vector<float> coefficients; // per segment x, y, z, degree + 1 each
    };
    std::vector<Series> tables;
};
