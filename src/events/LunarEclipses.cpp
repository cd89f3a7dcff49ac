// The Earth's shadow at the Moon and the lunar eclipses' magnitudes.
#include "events/LunarEclipses.h"

#include "clock/EarthShadow.h"
#include "events/EarthPole.h"
#include "events/EclipseCandidates.h"
#include "events/Refine.h"
#include "events/SunMoonWindow.h"

#include <cmath>

namespace {

constexpr double moonRadiusKm = 0.2725076 * earthRadiusKm;

// The Moon where the Earth's shadow reaches it: the shadow's axis leaves the Earth a second
// before the Moon receives it.
Vec3d moonAgainstShadow(const SunMoonWindow& w, double t) {
    const Vec3d moon = w.moon(t);
    return moon + w.earthVelocity(t) * (moon.getLength() / lightKmPerSecond);
}

// The Moon's distance from the shadow's axis, km, squared.
double axisDistance2(const SunMoonWindow& w, double t) {
    const Vec3d moon = moonAgainstShadow(w, t);
    Vec3d axis = w.earth(t);
    axis.normalize();
    const double along = moon.dotProduct(axis);
    return moon.getLengthSQ() - along * along;
}

// How far (radians) the Moon's limb stands outside a shadow's edge: `limb` -1 for the far limb
// (the Moon wholly inside below 0), 1 for the near one (touching below 0); `umbral` picks the
// umbra over the penumbra.
double limbOutside(const SunMoonWindow& w, double t, bool umbral, double limb) {
    const Vec3d moon = moonAgainstShadow(w, t);
    const double moonDistance = moon.getLength(), sunDistance = w.earth(t).getLength();
    const EarthShadowRadii shadow = earthShadowRadii(moonDistance, sunDistance);
    const double offAxis = std::asin(std::fmin(1.0, std::sqrt(axisDistance2(w, t)) / moonDistance));
    const double moonRadius = std::asin(moonRadiusKm / moonDistance);
    return offAxis - (umbral ? shadow.umbra : shadow.penumbra) - limb * moonRadius;
}

} // namespace

bool lunarEclipseNear(double nearTt, Event& eclipse) {
    const SunMoonWindow window(nearTt);
    const auto distance2 = [&](double t) { return axisDistance2(window, t); };
    const double hours2 = 2.0 / 24.0;
    const double greatest = findMinimum(distance2, nearTt - hours2, nearTt + hours2, 1e-6);
    const Vec3d moon = moonAgainstShadow(window, greatest);
    const Vec3d earth = window.earth(greatest);
    Vec3d axis = earth;
    axis.normalize();
    const double moonDistance = moon.getLength(), sunDistance = earth.getLength();
    const double offAxis = std::acos(std::fmin(1.0, moon.dotProduct(axis) / moonDistance));
    const double moonRadius = std::asin(moonRadiusKm / moonDistance);
    const EarthShadowRadii shadow = earthShadowRadii(moonDistance, sunDistance);
    const double umbra = shadow.umbra, penumbra = shadow.penumbra;
    Event e;
    e.kind = EventKind::lunarEclipse;
    e.jdTt = greatest;
    e.bodies = "Moon";
    e.hasMagnitude = true;
    e.magnitude = (umbra + moonRadius - offAxis) / (2 * moonRadius);
    e.penumbralMagnitude = (penumbra + moonRadius - offAxis) / (2 * moonRadius);
    if (e.penumbralMagnitude <= 0)
        return false;
    e.subtype = e.magnitude >= 1 ? "total" : e.magnitude > 0 ? "partial" : "penumbral";
    const double north =
        (moon - axis * moon.dotProduct(axis)).dotProduct(earthPoleOfDate(greatest));
    e.gamma = std::copysign(std::sqrt(distance2(greatest)) / earthRadiusKm, north);
    eclipse = e;
    return true;
}

std::vector<Event> findLunarEclipses(double fromTt, double toTt) {
    return eclipsesWithin(fromTt, toTt, false, lunarEclipseNear);
}

LunarContacts lunarContactsOf(const Event& e) {
    const SunMoonWindow window(e.jdTt);
    const double reach = 4.0 / 24.0;
    // The pair of moments either side of greatest eclipse at which a limb crosses an edge.
    const auto contacts = [&](bool umbral, double limb, double& start, double& end) {
        const auto f = [&](double t) { return limbOutside(window, t, umbral, limb); };
        const double middle = f(e.jdTt);
        if (middle >= 0)
            return;
        const double before = e.jdTt - reach, after = e.jdTt + reach;
        start = findCrossing(f, before, e.jdTt, f(before), middle, 1e-6);
        end = findCrossing(f, e.jdTt, after, middle, f(after), 1e-6);
    };
    LunarContacts c;
    contacts(false, 1, c.penumbraStart, c.penumbraEnd);
    contacts(true, 1, c.umbraStart, c.umbraEnd);
    contacts(true, -1, c.totalStart, c.totalEnd);
    return c;
}
