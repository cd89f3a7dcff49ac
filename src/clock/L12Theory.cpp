// L1.2's sums for each moon's elements (semi-major axis, mean longitude, z and zeta), the ellipse
// they give and the theory's turn from Jupiter's equator to the ecliptic of J2000.
#include "clock/L12Theory.h"

#include "clock/EquinoctialSeries.h"

#include <cmath>
#include <string>

namespace {

constexpr double epochJd = 2433282.5; // t = 0, in days of TT

// The file's names; the code below counts on their order.
const SeriesLayout layout = {{"Io", "Europa", "Ganymede", "Callisto"},
                             {"a", "lambda", "z", "zeta"},
                             {"R11", "R12", "R13", "R21", "R22", "R23", "R31", "R32", "R33"},
                             {"T", "L1", "L2", "L3", "L4"},
                             {}};
constexpr int moonCount = 4;
// The slot of L1 in TermSeries::requiredAngle (after T, the days, kept unreduced).
constexpr int firstLongitude = 1;
// Terms smaller than this (radians, or parts of the mean distance; 1.3 km at Io) are left out of
// the sums: 234 of the 490, for a change of 0.0004 degrees at most in the places of 1900-2047.
constexpr double leastAmplitude = 3e-6;

// The constant part of a moon's semi-major axis: its terms that do not vary.
double constantDistance(const std::vector<SeriesTerm>& terms, int moon) {
    double a = 0.0;
    for (const SeriesTerm& t : terms)
        if (t.moon == moon && t.part == meanMotionPart && t.count == 1 && t.factor[0] == 0.0)
            a += t.amplitude * std::cos(t.phase);
    return a;
}

} // namespace

std::unique_ptr<L12Theory> L12Theory::read(const std::string& text, TheoryFileError& error) {
    TermSeries series;
    if (!parseTermSeries(text, layout, series, error))
        return nullptr;
    return std::unique_ptr<L12Theory>(new L12Theory(std::move(series)));
}

L12Theory::L12Theory(TermSeries read)
    : series(std::move(read)), moonTerms(moonCount), meanDistance(moonCount) {
    for (int m = 0; m < moonCount; ++m)
        meanDistance[m] = constantDistance(series.terms, m);
    for (const SeriesTerm& term : series.terms) {
        const double scale = term.part == meanMotionPart ? meanDistance[term.moon] : 1.0;
        if (std::fabs(term.amplitude) >= leastAmplitude * std::fabs(scale))
            moonTerms[term.moon].push_back(term);
    }
}

int L12Theory::moonIndex(const char* name) const {
    return layout.moonIndex(name);
}

Vec3d L12Theory::position(int moon, double jdTt) const {
    if (moon < 0 || moon >= moonCount)
        return Vec3d(0, 0, 0);
    const double t = jdTt - epochJd;
    // One buffer a thread, kept between calls: the clock asks for four moons a frame.
    thread_local std::vector<double> angles;
    angles.resize(series.angles.size());
    // The days multiply the terms' frequencies unreduced; the mean longitudes, reduced, keep
    // their sines' precision over the centuries.
    for (size_t i = 0; i < angles.size(); ++i)
        angles[i] = series.angles[i].value + series.angles[i].rate * t;
    const int longitude = series.requiredAngle[firstLongitude + moon];
    angles[longitude] = std::fmod(angles[longitude], 2.0 * M_PI);
    EquinoctialElements e = sumEquinoctial(moonTerms[moon], moon, angles);
    e.lambda += angles[longitude];
    // The sum of the "a" terms is the semi-major axis; the unit is the mean distance.
    const Vec3d v = equinoctialPlace(e, e.n / meanDistance[moon]);
    double r[9];
    for (int i = 0; i < 9; ++i)
        r[i] = series.polynomials[i].at(jdTt);
    return Vec3d(r[0] * v.X + r[1] * v.Y + r[2] * v.Z, r[3] * v.X + r[4] * v.Y + r[5] * v.Z,
                 r[6] * v.X + r[7] * v.Y + r[8] * v.Z);
}
