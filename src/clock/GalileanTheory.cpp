// The sums of E5's periodic terms and the turn from Jupiter's equator to the ecliptic of J2000.
#include "clock/GalileanTheory.h"

#include "clock/EclipticPrecession.h"

#include <cmath>

namespace {

constexpr double epochJd = 2443000.5; // t = 0 of the theory's angles

// The file's names; the code below counts on their order.
const SeriesLayout layout = {{"Io", "Europa", "Ganymede", "Callisto"},
                             {"lon", "lat", "rad"},
                             {"P", "I", "Omega", "incl"},
                             {"l1", "l2", "l3", "l4", "psi"},
                             {"L", "S"}};
enum Part { longitude, latitude, radius };
enum Polynomial { precession, equatorTilt, orbitNode, orbitTilt };
constexpr int slotL = 0, slotS = 1, psiAngle = 4;

Vec3d turnZ(const Vec3d& v, double degrees) {
    const double c = std::cos(degrees * degToRad), s = std::sin(degrees * degToRad);
    return Vec3d(c * v.X - s * v.Y, s * v.X + c * v.Y, v.Z);
}

Vec3d turnX(const Vec3d& v, double degrees) {
    const double c = std::cos(degrees * degToRad), s = std::sin(degrees * degToRad);
    return Vec3d(v.X, c * v.Y - s * v.Z, s * v.Y + c * v.Z);
}

// The sum of one moon's terms of one part, with the angles as they stand (degrees).
double sumTerms(const TermSeries& s, int moon, Part part, const std::vector<double>& angles) {
    double sum = 0.0;
    for (const SeriesTerm& t : s.terms) {
        if (t.moon != moon || t.part != part)
            continue;
        double argument = t.phase;
        for (int k = 0; k < t.count; ++k)
            argument += t.factor[k] * angles[t.angle[k]];
        argument *= degToRad;
        sum += t.amplitude * (part == radius ? std::cos(argument) : std::sin(argument));
    }
    return sum;
}

} // namespace

std::unique_ptr<GalileanTheory> GalileanTheory::read(const std::string& text,
                                                     TheoryFileError& error) {
    TermSeries series;
    if (!parseTermSeries(text, layout, series, error))
        return nullptr;
    return std::unique_ptr<GalileanTheory>(new GalileanTheory(std::move(series)));
}

int GalileanTheory::moonIndex(const char* name) const {
    return layout.moonIndex(name);
}

Vec3d GalileanTheory::position(int moon, double jdTt) const {
    if (moon < 0 || moon > 3)
        return Vec3d(0, 0, 0);
    if (jdTt != evaluatedJd)
        evaluateAngles(jdTt);
    if (!placed[moon]) {
        places[moon] = moonPlace(moon, angles, jdTt);
        placed[moon] = true;
    }
    return places[moon];
}

void GalileanTheory::evaluateAngles(double jdTt) const {
    const double t = jdTt - epochJd;
    angles.resize(series.angles.size());
    for (size_t i = 0; i < angles.size(); ++i)
        angles[i] = std::fmod(series.angles[i].value + series.angles[i].rate * t, 360.0);
    for (const SeriesWave& w : series.waves)
        angles[w.angle] += w.amplitude * std::sin((w.phase + w.rate * t) * degToRad);
    for (bool& p : placed)
        p = false;
    evaluatedJd = jdTt;
}

// Meeus's steps: longitude, latitude over Jupiter's equator and radius; the equator turned into
// Jupiter's orbit (I), the orbit into the ecliptic of the date (incl, about its node Omega); the
// precession since B1950 (P) moves the equator's node psi, and the longitudes with it.
Vec3d GalileanTheory::moonPlace(int moon, std::vector<double>& angles, double jdTt) const {
    const double sigma = sumTerms(series, moon, longitude, angles);
    const double equatorNode = angles[series.requiredAngle[psiAngle]];
    const double lambda = angles[series.requiredAngle[moon]] + sigma;
    angles[slotL] = lambda;
    angles[slotS] = sigma;
    const double beta = std::atan(sumTerms(series, moon, latitude, angles));
    const double r = 1.0 + sumTerms(series, moon, radius, angles);
    const std::vector<SeriesPolynomial>& p = series.polynomials;
    const double psi = equatorNode + p[precession].at(jdTt);
    const double fromNode = (lambda - equatorNode) * degToRad;
    Vec3d v(r * std::cos(fromNode) * std::cos(beta), r * std::sin(fromNode) * std::cos(beta),
            r * std::sin(beta));
    const double node = p[orbitNode].at(jdTt);
    v = turnX(v, p[equatorTilt].at(jdTt));
    v = turnZ(v, psi - node);
    v = turnX(v, p[orbitTilt].at(jdTt));
    v = turnZ(v, node);
    return eclipticOfDateToJ2000(v, jdTt);
}
