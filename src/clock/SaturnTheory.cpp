// The file's rows, and the turn from Saturn's equator of B1950 to the ecliptic of J2000.
#include "clock/SaturnTheory.h"

#include "clock/EclipticPrecession.h"

#include <cmath>
#include <cstring>

namespace {

const char* const moonNames[7] = {"Mimas", "Enceladus", "Tethys", "Dione",
                                  "Rhea",  "Titan",     "Iapetus"};

constexpr double b1950 = 2433282.4235; // JDE of the equinox the theory's places refer to

double sinDeg(double x) {
    return std::sin(x * degToRad);
}
double cosDeg(double x) {
    return std::cos(x * degToRad);
}

} // namespace

std::vector<ConstantRow> dourneauRows(DourneauConstants& c) {
    return {
        {"epochs", 6, c.epochs},
        {"W0", 2, c.W[0]},
        {"W1", 2, c.W[1]},
        {"W2", 2, c.W[2]},
        {"W3", 2, c.W[3]},
        {"W4", 2, c.W[4]},
        {"W5", 2, c.W[5]},
        {"W6", 2, c.W[6]},
        {"W7", 2, c.W[7]},
        {"W8", 2, c.W[8]},
        {"equator", 2, c.equator},
        {"mimas.L", 5, c.mimasL},
        {"mimas.p", 2, c.mimasP},
        {"mimas.C", 3, c.mimasC},
        {"mimas.r", 2, c.mimasR},
        {"mimas.gamma", 1, c.mimasGamma},
        {"mimas.node", 2, c.mimasNode},
        {"enceladus.L", 4, c.enceladusL},
        {"enceladus.p", 2, c.enceladusP},
        {"enceladus.C", 2, c.enceladusC},
        {"enceladus.r", 2, c.enceladusR},
        {"enceladus.gamma", 1, c.enceladusGamma},
        {"enceladus.node", 2, c.enceladusNode},
        {"tethys.lambda", 5, c.tethysLambda},
        {"tethys.r", 1, c.tethysR},
        {"tethys.gamma", 1, c.tethysGamma},
        {"tethys.node", 2, c.tethysNode},
        {"dione.L", 4, c.dioneL},
        {"dione.p", 2, c.dioneP},
        {"dione.C", 2, c.dioneC},
        {"dione.r", 2, c.dioneR},
        {"dione.gamma", 1, c.dioneGamma},
        {"dione.node", 2, c.dioneNode},
        {"rhea.p1", 2, c.rheaP1},
        {"rhea.e", 2, c.rheaE},
        {"rhea.N", 2, c.rheaN},
        {"rhea.lambda", 3, c.rheaLambda},
        {"rhea.i", 3, c.rheaI},
        {"rhea.node", 3, c.rheaNode},
        {"rhea.a", 1, c.rheaA},
        {"titan.L", 3, c.titanL},
        {"titan.i", 2, c.titanI},
        {"titan.node", 2, c.titanNode},
        {"titan.g0", 1, c.titanG0},
        {"titan.w", 1, c.titanW},
        {"titan.e", 3, c.titanE},
        {"titan.p", 1, c.titanP},
        {"titan.h", 2, c.titanH},
        {"titan.lambda", 2, c.titanLambda},
        {"titan.k", 1, c.titanK},
        {"titan.a", 1, c.titanA},
        {"iapetus.L", 2, c.iapetusL},
        {"iapetus.w1", 2, c.iapetusW1},
        {"iapetus.psi", 2, c.iapetusPsi},
        {"iapetus.theta", 2, c.iapetusTheta},
        {"iapetus.phi", 2, c.iapetusPhi},
        {"iapetus.PHI", 2, c.iapetusBigPhi},
        {"iapetus.e1", 2, c.iapetusE1},
        {"iapetus.w0", 2, c.iapetusW0},
        {"iapetus.mu", 2, c.iapetusMu},
        {"iapetus.i1", 4, c.iapetusI1},
        {"iapetus.node1", 4, c.iapetusNode1},
        {"iapetus.a", 3, c.iapetusA},
        {"iapetus.e", 6, c.iapetusE},
        {"iapetus.w", 6, c.iapetusW},
        {"iapetus.lambda", 6, c.iapetusLambda},
        {"iapetus.i", 3, c.iapetusI},
        {"iapetus.node", 3, c.iapetusNode},
    };
}

std::unique_ptr<SaturnTheory> SaturnTheory::read(const std::string& text, TheoryFileError& error) {
    std::unique_ptr<SaturnTheory> theory(new SaturnTheory());
    const std::vector<ConstantRow> rows = dourneauRows(theory->c);
    if (!readConstantRows(text, rows.data(), static_cast<int>(rows.size()), error))
        return nullptr;
    return theory;
}

int SaturnTheory::moonIndex(const char* name) const {
    for (int i = 0; i < 7; ++i)
        if (name && std::strcmp(name, moonNames[i]) == 0)
            return i;
    return -1;
}

// Meeus's rectangular coordinates over Saturn's equator (x toward the equator's ascending node
// on the ecliptic), turned to the ecliptic and equinox of B1950, then precessed to J2000.
Vec3d SaturnTheory::position(int moon, double jdTt) const {
    if (moon < 0 || moon > 6)
        return Vec3d(0, 0, 0);
    const SaturnOrbit o = saturnMoonOrbit(c, saturnArguments(c, jdTt), moon);
    const double u = o.lambda - o.omega, w = o.omega - c.equator[1];
    const Vec3d equatorial(o.r * (cosDeg(u) * cosDeg(w) - sinDeg(u) * cosDeg(o.gamma) * sinDeg(w)),
                           o.r * (sinDeg(u) * cosDeg(w) * cosDeg(o.gamma) + cosDeg(u) * sinDeg(w)),
                           o.r * sinDeg(u) * sinDeg(o.gamma));
    const double s1 = sinDeg(c.equator[0]), c1 = cosDeg(c.equator[0]);
    const double s2 = sinDeg(c.equator[1]), c2 = cosDeg(c.equator[1]);
    const double y1 = c1 * equatorial.Y - s1 * equatorial.Z;
    const Vec3d ecliptic(c2 * equatorial.X - s2 * y1, s2 * equatorial.X + c2 * y1,
                         s1 * equatorial.Y + c1 * equatorial.Z);
    return eclipticOfDateToJ2000(ecliptic, b1950);
}
