// The shadow geometry of solar eclipses and their classification.
#include "events/SolarEclipses.h"

#include "events/EarthPole.h"
#include "events/EclipseCandidates.h"
#include "events/Refine.h"
#include "events/SunMoonWindow.h"

#include <cmath>

namespace {

// The Sun's radius (959.63" at 1 AU) and the Moon's for the penumbra and for the umbra, as the
// canon takes them, in km.
constexpr double sunRadiusKm = 696000.0;
constexpr double moonRadiusPenumbra = 0.2725076 * earthRadiusKm;
constexpr double moonRadiusUmbra = 0.272281 * earthRadiusKm;
// The square of the Earth's eccentricity (flattening 1/298.257).
constexpr double earthE2 = 0.00669438;

// The elements of the shadow in the fundamental plane, in Earth equatorial radii.
struct Shadow {
    double x, y;         // the axis, y toward the north pole's projection
    double l1, l2;       // penumbra and umbra radii (l2 < 0: the umbra reaches the plane)
    double tanF1, tanF2; // the cones' half-angles
    double sinD;         // sine of the axis's declination
};

Shadow shadowAt(const SunMoonWindow& w, double t, const Vec3d& pole) {
    const Vec3d earth = w.earth(t);
    Vec3d moon = w.moon(t);
    // The light that grazes the Moon reaches the Earth a second later, when the Earth has moved
    // on: the Moon is seen where it was relative to where the Earth is.
    moon -= w.earthVelocity(t) * (moon.getLength() / lightKmPerSecond);
    const Vec3d sunToMoon = moon + earth;
    const double distance = sunToMoon.getLength();
    const Vec3d z = -(sunToMoon / distance);
    Vec3d north = pole - z * pole.dotProduct(z);
    north.normalize();
    const Vec3d east = north.crossProduct(z);
    Shadow s;
    s.x = moon.dotProduct(east) / earthRadiusKm;
    s.y = moon.dotProduct(north) / earthRadiusKm;
    const double zm = moon.dotProduct(z) / earthRadiusKm;
    const double sin1 = (sunRadiusKm + moonRadiusPenumbra) / distance;
    const double sin2 = (sunRadiusKm - moonRadiusUmbra) / distance;
    const double cos1 = std::sqrt(1 - sin1 * sin1), cos2 = std::sqrt(1 - sin2 * sin2);
    s.tanF1 = sin1 / cos1;
    s.tanF2 = sin2 / cos2;
    s.l1 = zm * s.tanF1 + moonRadiusPenumbra / earthRadiusKm / cos1;
    s.l2 = zm * s.tanF2 - moonRadiusUmbra / earthRadiusKm / cos2;
    s.sinD = pole.dotProduct(z);
    return s;
}

// The axis's distance from the Earth's centre with the Earth's flattening: below 1 where the axis
// meets the surface.
double axisOnEarth(const Shadow& s) {
    const double rho1 = std::sqrt(1 - earthE2 * (1 - s.sinD * s.sinD));
    const double y1 = s.y / rho1;
    return std::sqrt(s.x * s.x + y1 * y1);
}

// Kind and magnitude of the eclipse at greatest eclipse; false when there is none. The umbra is
// widest where the central line begins and ends, at the Earth's limb: `umbraAtEnds` is the larger
// of l2 there, whose sign tells a total eclipse from a hybrid one.
bool classify(const Shadow& s, double umbraAtEnds, Event& e) {
    const double m = axisOnEarth(s);
    if (m < 1) {
        const double zeta = std::sqrt(1 - m * m);
        const double big = s.l1 - zeta * s.tanF1, small = s.l2 - zeta * s.tanF2;
        e.subtype = small > 0 ? "annular" : umbraAtEnds < 0 ? "total" : "hybrid";
        e.magnitude = (big - small) / (big + small);
        return true;
    }
    if (m >= 1 + s.l1)
        return false;
    // The axis misses the Earth; the umbra or antumbra may still graze it.
    e.subtype = m < 1 + std::fabs(s.l2) ? (s.l2 < 0 ? "total" : "annular") : "partial";
    e.magnitude = (s.l1 - (m - 1)) / (s.l1 + s.l2);
    return true;
}

// The larger umbra radius l2 of the two ends of the central line, around the greatest eclipse of
// a central eclipse.
double umbraAtEnds(const SunMoonWindow& window, const Vec3d& pole, double greatest) {
    const auto offEarth = [&](double t) { return axisOnEarth(shadowAt(window, t, pole)) - 1; };
    const double reach = 4.0 / 24.0, inside = offEarth(greatest);
    double widest = -1.0;
    for (const double side : {-reach, reach}) {
        const double edge = greatest + side, outside = offEarth(edge);
        const double end =
            outside > 0
                ? findCrossing(offEarth, std::fmin(greatest, edge), std::fmax(greatest, edge),
                               side < 0 ? outside : inside, side < 0 ? inside : outside, 1e-5)
                : edge;
        widest = std::fmax(widest, shadowAt(window, end, pole).l2);
    }
    return widest;
}

} // namespace

bool solarEclipseNear(double nearTt, Event& eclipse) {
    const SunMoonWindow window(nearTt);
    const Vec3d pole = earthPoleOfDate(nearTt);
    const auto distance2 = [&](double t) {
        const Shadow s = shadowAt(window, t, pole);
        return s.x * s.x + s.y * s.y;
    };
    const double hours2 = 2.0 / 24.0;
    const double greatest = findMinimum(distance2, nearTt - hours2, nearTt + hours2, 1e-6);
    const Shadow s = shadowAt(window, greatest, pole);
    Event e;
    e.kind = EventKind::solarEclipse;
    e.jdTt = greatest;
    e.bodies = "Sun+Moon";
    e.hasMagnitude = true;
    e.gamma = std::copysign(std::sqrt(s.x * s.x + s.y * s.y), s.y);
    const double ends = axisOnEarth(s) < 1 ? umbraAtEnds(window, pole, greatest) : s.l2;
    if (!classify(s, ends, e))
        return false;
    eclipse = e;
    return true;
}

std::vector<Event> findSolarEclipses(double fromTt, double toTt) {
    return eclipsesWithin(fromTt, toTt, true, solarEclipseNear);
}
