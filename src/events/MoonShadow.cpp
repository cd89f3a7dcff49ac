// The Moon's shadow cone in the fundamental plane.
#include "events/MoonShadow.h"

#include "events/Refine.h"

#include <cmath>

namespace {

// The Sun's radius (959.63" at 1 AU) and the Moon's for the penumbra and for the umbra, as the
// canon takes them, in km.
constexpr double sunRadiusKm = 696000.0;
constexpr double moonRadiusPenumbra = 0.2725076 * earthRadiusKm;
constexpr double moonRadiusUmbra = 0.272281 * earthRadiusKm;

} // namespace

MoonShadow moonShadowAt(const SunMoonWindow& w, double t, const Vec3d& pole) {
    const Vec3d earth = w.earth(t);
    Vec3d moon = w.moon(t);
    // The light that grazes the Moon reaches the Earth a second later, when the Earth has moved
    // on: the Moon is seen where it was relative to where the Earth is.
    moon -= w.earthVelocity(t) * (moon.getLength() / lightKmPerSecond);
    const Vec3d sunToMoon = moon + earth;
    const double distance = sunToMoon.getLength();
    MoonShadow s;
    s.z = -(sunToMoon / distance);
    s.north = pole - s.z * pole.dotProduct(s.z);
    s.north.normalize();
    s.east = s.north.crossProduct(s.z);
    s.x = moon.dotProduct(s.east) / earthRadiusKm;
    s.y = moon.dotProduct(s.north) / earthRadiusKm;
    const double zm = moon.dotProduct(s.z) / earthRadiusKm;
    const double sin1 = (sunRadiusKm + moonRadiusPenumbra) / distance;
    const double sin2 = (sunRadiusKm - moonRadiusUmbra) / distance;
    const double cos1 = std::sqrt(1 - sin1 * sin1), cos2 = std::sqrt(1 - sin2 * sin2);
    s.tanF1 = sin1 / cos1;
    s.tanF2 = sin2 / cos2;
    s.l1 = zm * s.tanF1 + moonRadiusPenumbra / earthRadiusKm / cos1;
    s.l2 = zm * s.tanF2 - moonRadiusUmbra / earthRadiusKm / cos2;
    s.sinD = pole.dotProduct(s.z);
    return s;
}

double axisOnEarth(const MoonShadow& s) {
    const double rho1 = std::sqrt(1 - earthE2 * (1 - s.sinD * s.sinD));
    const double y1 = s.y / rho1;
    return std::sqrt(s.x * s.x + y1 * y1);
}

CentralSpan centralSpanAround(const SunMoonWindow& window, const Vec3d& pole, double insideTt) {
    const auto offEarth = [&](double t) { return axisOnEarth(moonShadowAt(window, t, pole)) - 1; };
    const double reach = 4.0 / 24.0, inside = offEarth(insideTt);
    double ends[2];
    for (int i = 0; i < 2; ++i) {
        const double edge = insideTt + (i == 0 ? -reach : reach), outside = offEarth(edge);
        ends[i] = outside <= 0 ? edge
                  : i == 0     ? findCrossing(offEarth, edge, insideTt, outside, inside, 1e-5)
                               : findCrossing(offEarth, insideTt, edge, inside, outside, 1e-5);
    }
    return {ends[0], ends[1]};
}
