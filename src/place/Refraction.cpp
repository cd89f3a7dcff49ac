// Refraction by the Explanatory Supplement's formula, and its inverse.
#include "place/Refraction.h"

#include <cmath>

namespace {

constexpr double lowestApparent = -1.0;

} // namespace

double refractionAtApparent(double a, const Air& air) {
    const double scale = air.pressureMbar / (273.0 + air.temperatureC);
    if (a < 15.0)
        return scale * (0.1594 + 0.0196 * a + 0.00002 * a * a) / (1.0 + 0.505 * a + 0.0845 * a * a);
    return scale * 0.00452 / std::tan(a * 3.14159265358979323846 / 180.0);
}

double unrefracted(double apparentDeg, const Air& air) {
    return apparentDeg - refractionAtApparent(apparentDeg, air);
}

double refracted(double trueDeg, const Air& air) {
    if (!(trueDeg >= unrefracted(lowestApparent, air)) || trueDeg >= 90.0)
        return trueDeg;
    // The apparent altitude grows faster than the true one above -1 degree: a few Newton steps
    // on the inverse from the true altitude as the first guess reach a micro-degree.
    double a = trueDeg + refractionAtApparent(std::fmax(trueDeg, lowestApparent), air);
    for (int i = 0; i < 20; ++i) {
        const double h = 1e-6;
        const double miss = unrefracted(a, air) - trueDeg;
        const double slope = (unrefracted(a + h, air) - unrefracted(a - h, air)) / (2 * h);
        const double next = a - miss / slope;
        if (std::fabs(next - a) < 1e-9) {
            a = next;
            break;
        }
        a = std::fmax(next, lowestApparent);
    }
    return a;
}
