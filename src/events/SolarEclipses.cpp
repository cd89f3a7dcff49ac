// The shadow geometry of solar eclipses and their classification.
#include "events/SolarEclipses.h"

#include "events/EarthPole.h"
#include "events/EclipseCandidates.h"
#include "events/MoonShadow.h"
#include "events/Refine.h"
#include "events/SunMoonWindow.h"

#include <cmath>

namespace {

// Kind and magnitude of the eclipse at greatest eclipse; false when there is none. The umbra is
// widest where the central line begins and ends, at the Earth's limb: `umbraAtEnds` is the larger
// of l2 there, whose sign tells a total eclipse from a hybrid one.
bool classify(const MoonShadow& s, double umbraAtEnds, Event& e) {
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
    const CentralSpan span = centralSpanAround(window, pole, greatest);
    return std::fmax(moonShadowAt(window, span.first, pole).l2,
                     moonShadowAt(window, span.last, pole).l2);
}

} // namespace

bool solarEclipseNear(double nearTt, Event& eclipse) {
    const SunMoonWindow window(nearTt);
    const Vec3d pole = earthPoleOfDate(nearTt);
    const auto distance2 = [&](double t) {
        const MoonShadow s = moonShadowAt(window, t, pole);
        return s.x * s.x + s.y * s.y;
    };
    const double hours2 = 2.0 / 24.0;
    const double greatest = findMinimum(distance2, nearTt - hours2, nearTt + hours2, 1e-6);
    const MoonShadow s = moonShadowAt(window, greatest, pole);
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
