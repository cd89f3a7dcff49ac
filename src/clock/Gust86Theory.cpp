// GUST86's sums of periodic terms for each moon's elements, the ellipse they give, and the turn
// from the theory's frame to the ecliptic of J2000.
#include "clock/Gust86Theory.h"

#include "clock/EquinoctialSeries.h"

#include <cmath>
#include <string>

namespace {

constexpr double epochJd = 2444239.5; // t = 0 of the theory's angles

// The file's names; the code below counts on their order.
const SeriesLayout layout = {{"Miranda", "Ariel", "Umbriel", "Titania", "Oberon"},
                             {"n", "lambda", "z", "zeta"},
                             {"n.Miranda", "n.Ariel", "n.Umbriel", "n.Titania", "n.Oberon",
                              "mu.Miranda", "mu.Ariel", "mu.Umbriel", "mu.Titania", "mu.Oberon",
                              "R11", "R12", "R13", "R21", "R22", "R23", "R31", "R32", "R33"},
                             {"L1", "L2", "L3", "L4", "L5"},
                             {}};
constexpr int firstMu = 5, firstRotation = 10;

} // namespace

std::unique_ptr<Gust86Theory> Gust86Theory::read(const std::string& text, TheoryFileError& error) {
    TermSeries series;
    if (!parseTermSeries(text, layout, series, error))
        return nullptr;
    return std::unique_ptr<Gust86Theory>(new Gust86Theory(std::move(series)));
}

int Gust86Theory::moonIndex(const char* name) const {
    return layout.moonIndex(name);
}

Vec3d Gust86Theory::position(int moon, double jdTt) const {
    if (moon < 0 || moon > 4)
        return Vec3d(0, 0, 0);
    const double t = jdTt - epochJd;
    // One buffer a thread, kept between calls: the clock asks for five moons a frame.
    thread_local std::vector<double> angles;
    angles.resize(series.angles.size());
    for (size_t i = 0; i < angles.size(); ++i)
        angles[i] = std::fmod(series.angles[i].value + series.angles[i].rate * t, 2.0 * M_PI);
    for (const SeriesWave& w : series.waves)
        angles[w.angle] += w.amplitude * std::sin(w.phase + w.rate * t);
    const std::vector<SeriesPolynomial>& poly = series.polynomials;
    EquinoctialElements e = sumEquinoctial(series.terms, moon, angles);
    e.n += poly[moon].at(jdTt);
    e.lambda += angles[series.requiredAngle[moon]];
    const double mu = poly[firstMu + moon].at(jdTt);
    const double n0 = poly[moon].at(jdTt);
    // Unit: the ellipse of the constant mean motion alone, so that the map's mean distance scales.
    const double unit = std::cbrt(mu / (n0 * n0));
    const Vec3d v = equinoctialPlace(e, std::cbrt(mu / (e.n * e.n)) / unit);
    double r[9];
    for (int i = 0; i < 9; ++i)
        r[i] = poly[firstRotation + i].at(jdTt);
    return equatorialToEcliptic(Vec3d(r[0] * v.X + r[1] * v.Y + r[2] * v.Z,
                                      r[3] * v.X + r[4] * v.Y + r[5] * v.Z,
                                      r[6] * v.X + r[7] * v.Y + r[8] * v.Z));
}
