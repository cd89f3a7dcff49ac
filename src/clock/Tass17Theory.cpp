// TASS 1.7's sums for each moon's elements: first the long-period parts of every moon's mean
// longitude, which the other terms' arguments take in, then the moon's own elements, the ellipse
// they give and the turn from Saturn's equator to the ecliptic of J2000.
#include "clock/Tass17Theory.h"

#include "clock/EquinoctialSeries.h"

#include <atomic>
#include <cmath>
#include <string>

namespace {

constexpr double epochJd = 2444240.0; // t = 0, in Julian years of TT
constexpr double daysAYear = 365.25;
constexpr double degToRadian = M_PI / 180.0;

// The file's names; the code below counts on their order. Hyperion, whose terms are of another
// kind, is not among the moons: no term of the others' takes its longitude in.
const SeriesLayout layout = {{"Mimas", "Enceladus", "Tethys", "Dione", "Rhea", "Titan", "Iapetus"},
                             {"p", "lambda", "z", "zeta", "libration"},
                             {"inclination", "node"},
                             {"Y", "L1", "L2", "L3", "L4", "L5", "L6", "L8"},
                             {"D1", "D2", "D3", "D4", "D5", "D6", "D8"}};
constexpr int moonCount = 7, librationPart = 4;
// Terms smaller than this (radians, or parts of the distance; 36 km at Iapetus) are left out of
// the sums: three quarters of them, Iapetus's 583 down to 106, and with them most of the
// theory's time, for a change of at most 0.002 degrees in the places over 1900-2047.
constexpr double leastAmplitude = 1e-5;
// The slot of L1 in TermSeries::requiredAngle (after Y, the years, kept unreduced).
constexpr int firstLongitude = 1;

std::atomic<unsigned long> theoriesMade{0};

} // namespace

std::unique_ptr<Tass17Theory> Tass17Theory::read(const std::string& text, TheoryFileError& error) {
    TermSeries series;
    if (!parseTermSeries(text, layout, series, error))
        return nullptr;
    return std::unique_ptr<Tass17Theory>(new Tass17Theory(std::move(series)));
}

Tass17Theory::Tass17Theory(TermSeries read)
    : series(std::move(read)), id(++theoriesMade), moonTerms(moonCount) {
    for (const SeriesTerm& term : series.terms) {
        if (term.part == librationPart)
            libration.push_back(term);
        else if (std::fabs(term.amplitude) >= leastAmplitude)
            moonTerms[term.moon].push_back(term);
    }
}

int Tass17Theory::moonIndex(const char* name) const {
    return layout.moonIndex(name);
}

const std::vector<double>& Tass17Theory::anglesAt(double t) const {
    // One buffer a thread, kept between calls: the clock asks for the seven moons at one moment,
    // which share the long-period parts.
    thread_local std::vector<double> angles;
    thread_local unsigned long lastTheory = 0;
    thread_local double lastT = NAN;
    if (lastTheory == id && t == lastT)
        return angles;
    angles.assign(series.angles.size(), 0.0);
    for (size_t i = layout.ownAngles.size(); i < angles.size(); ++i)
        angles[i] = series.angles[i].value + series.angles[i].rate * t;
    // The mean longitudes' secular parts turn many times over the theory's years: reduced, their
    // sines keep their precision; the years themselves multiply the terms' frequencies, unreduced.
    for (int m = 0; m < moonCount; ++m) {
        double& longitude = angles[series.requiredAngle[firstLongitude + m]];
        longitude = std::fmod(longitude, 2.0 * M_PI);
    }
    for (const SeriesTerm& term : libration) {
        double argument = term.phase;
        for (int k = 0; k < term.count; ++k)
            argument += term.factor[k] * angles[term.angle[k]];
        angles[term.moon] += term.amplitude * std::sin(argument); // D slots are the moons'
    }
    lastTheory = id;
    lastT = t;
    return angles;
}

Vec3d Tass17Theory::position(int moon, double jdTt) const {
    if (moon < 0 || moon >= moonCount)
        return Vec3d(0, 0, 0);
    const std::vector<double>& angles = anglesAt((jdTt - epochJd) / daysAYear);
    EquinoctialElements e = sumEquinoctial(moonTerms[moon], moon, angles);
    e.lambda += angles[series.requiredAngle[firstLongitude + moon]] + angles[moon];
    // p is the relative change of the mean motion; the unit is the ellipse of the mean motion
    // alone (Kepler's third law), so that the map's mean distance scales it.
    const Vec3d v = equinoctialPlace(e, std::pow(1.0 + e.n, -2.0 / 3.0));
    const double i = series.polynomials[0].at(jdTt) * degToRadian;
    const double node = series.polynomials[1].at(jdTt) * degToRadian;
    const double ci = std::cos(i), si = std::sin(i), cn = std::cos(node), sn = std::sin(node);
    return Vec3d(cn * v.X - sn * ci * v.Y + sn * si * v.Z, sn * v.X + cn * ci * v.Y - cn * si * v.Z,
                 si * v.Y + ci * v.Z);
}
