// The hand-over between JPL's tables and a moon theory.
#include "clock/TabledMoonTheory.h"

#include <cmath>

TabledMoonTheory::TabledMoonTheory(std::shared_ptr<const JplMoonTables> tables,
                                   std::shared_ptr<const MoonTheory> theory)
    : tables(std::move(tables)), theory(std::move(theory)) {
    for (int series = 0; series < this->tables->seriesCount(); ++series) {
        const int moon = this->theory->moonIndex(this->tables->seriesName(series).c_str());
        if (moon < 0)
            continue;
        if (int(seriesOfMoon.size()) <= moon)
            seriesOfMoon.resize(moon + 1, -1);
        seriesOfMoon[moon] = series;
    }
}

bool TabledMoonTheory::tableYears(int moon, double& first, double& last) const {
    if (moon < 0 || moon >= int(seriesOfMoon.size()) || seriesOfMoon[moon] < 0)
        return false;
    first = tables->firstJd(seriesOfMoon[moon]);
    last = tables->lastJd(seriesOfMoon[moon]);
    return true;
}

Vec3d TabledMoonTheory::position(int moon, double jdTt) const {
    double first = 0.0, last = 0.0;
    if (!tableYears(moon, first, last) || !(jdTt > first && jdTt < last))
        return theory->position(moon, jdTt);
    const Vec3d table = tables->position(seriesOfMoon[moon], jdTt);
    const double inside = std::fmin(jdTt - first, last - jdTt);
    if (inside >= tableBlendDays)
        return table;
    // A smooth step whose slope is zero at both ends, so that the hand-over adds no sudden
    // change of speed.
    const double x = inside / tableBlendDays;
    const double w = x * x * (3.0 - 2.0 * x);
    return table * w + theory->position(moon, jdTt) * (1.0 - w);
}
