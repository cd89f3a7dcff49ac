// The grid of computed moments per body and the cubic Lagrange interpolation between them.
#include "clock/SampledEphemeris.h"

#include <cmath>
#include <cstdint>

namespace {

// Close enough for the quintic's error to stay under a thousandth of a degree: two days for
// Mercury's fast, eccentric orbit, a day for the Moon's monthly inequalities, months for the
// giants, four for the Earth, which the Moon sways monthly. At 30 days a second a frame then needs a new moment of the Moon every other frame.
const double gridSteps[ephemerisBodyCount] = {2, 4, 4, 16, 64, 128, 256, 256, 256, 1};
// The interpolating polynomial runs through this many grid moments, half on either side.
constexpr int points = 6;

struct Sample {
    int64_t index = INT64_MIN;
    Vec3d value;
};

// Enough slots for the points in use and as many that a reversal of time needs next.
constexpr int slotsPerBody = 2 * points;

struct BodySamples {
    Sample slots[slotsPerBody];
    int next = 0;
};

BodySamples samples[ephemerisBodyCount];

Vec3d gridPosition(EphemerisBody body, int64_t index) {
    BodySamples& own = samples[static_cast<int>(body)];
    for (const Sample& s : own.slots)
        if (s.index == index)
            return s.value;
    Sample& slot = own.slots[own.next];
    own.next = (own.next + 1) % slotsPerBody;
    slot.index = index;
    slot.value =
        ephemerisPosition(body, 2451545.0 + static_cast<double>(index) * ephemerisGridStep(body));
    return slot.value;
}

} // namespace

double ephemerisGridStep(EphemerisBody body) {
    return gridSteps[static_cast<int>(body)];
}

Vec3d sampledEphemerisPosition(EphemerisBody body, double jdTt) {
    const double x = (jdTt - 2451545.0) / ephemerisGridStep(body);
    if (!std::isfinite(x) || std::fabs(x) > 1e12)
        return ephemerisPosition(body, jdTt);
    const double cell = std::floor(x);
    const double u = x - cell;
    const int64_t i = static_cast<int64_t>(cell);
    // Lagrange's weights for the moments at -2 .. 3 cells from this one.
    const int first = 1 - points / 2;
    Vec3d sum(0, 0, 0);
    for (int k = 0; k < points; ++k) {
        double weight = 1.0;
        for (int j = 0; j < points; ++j)
            if (j != k)
                weight *= (u - (first + j)) / static_cast<double>(k - j);
        sum += gridPosition(body, i + first + k) * weight;
    }
    return sum;
}
