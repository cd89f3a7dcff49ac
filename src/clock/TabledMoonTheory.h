// A moon theory that follows JPL's tables for the moons and years they cover and hands over to
// the theory beneath it, smoothly, at either end of those years.
#pragma once

#include "clock/JplMoonTables.h"
#include "clock/MoonTheory.h"

#include <memory>
#include <vector>

// Days over which the tables hand over to the theory inside either end of their years: the two
// differ by up to half a degree of the orbit, spread this way over several orbits, a ten-thousandth
// of a degree a minute.
constexpr double tableBlendDays = 5.0;

class TabledMoonTheory : public MoonTheory {
  public:
    TabledMoonTheory(std::shared_ptr<const JplMoonTables> tables,
                     std::shared_ptr<const MoonTheory> theory);

    int moonIndex(const char* name) const override { return theory->moonIndex(name); }
    Vec3d position(int moon, double jdTt) const override;
    double firstJd() const override { return theory->firstJd(); }
    double lastJd() const override { return theory->lastJd(); }

    // The tables' years for a moon of the theory; false when the tables have no such moon.
    bool tableYears(int moon, double& firstJd, double& lastJd) const;

  private:
    std::shared_ptr<const JplMoonTables> tables;
    std::shared_ptr<const MoonTheory> theory;
    std::vector<int> seriesOfMoon; // by the theory's moon index; -1 for none
};
