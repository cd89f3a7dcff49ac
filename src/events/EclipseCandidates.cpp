// Candidate syzygies for eclipses from the lunation number k.
#include "events/EclipseCandidates.h"

#include "clock/Frames.h"
#include "events/Event.h"

#include <cmath>

namespace {

constexpr double synodicMonth = 29.530588861;
constexpr double firstNewMoon2000 = 2451550.09766;

double radians(double degrees) {
    return std::fmod(degrees, 360.0) * degToRad;
}

// The candidate of lunation k (whole for new moons, half-odd for full moons); false when the
// syzygy is too far from a node.
bool candidateOf(double k, bool solar, EclipseCandidate& out) {
    const double t = k / 1236.85;
    const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
    const double f =
        radians(160.7108 + 390.67050284 * k - 0.0016118 * t2 - 0.00000227 * t3 + 0.000000011 * t4);
    // Beyond this the Moon is too far from the node for any eclipse, solar or lunar.
    if (std::fabs(std::sin(f)) > 0.36)
        return false;
    const double jde = firstNewMoon2000 + synodicMonth * k + 0.00015437 * t2 - 0.000000150 * t3 +
                       0.00000000073 * t4;
    const double m = radians(2.5534 + 29.10535670 * k - 0.0000014 * t2 - 0.00000011 * t3);
    const double mp =
        radians(201.5643 + 385.81693528 * k + 0.0107582 * t2 + 0.00001238 * t3 - 0.000000058 * t4);
    const double omega = radians(124.7746 - 1.56375588 * k + 0.0020672 * t2 + 0.00000215 * t3);
    const double e = 1 - 0.002516 * t - 0.0000074 * t2;
    const double f1 = f - 0.02665 * degToRad * std::sin(omega);
    const double a1 = radians(299.77 + 0.107408 * k - 0.009173 * t2);
    double jd = jde + (solar ? -0.4075 : -0.4065) * std::sin(mp) +
                (solar ? 0.1721 : 0.1727) * e * std::sin(m) + 0.0161 * std::sin(2 * mp) -
                0.0097 * std::sin(2 * f1) + 0.0073 * e * std::sin(mp - m) -
                0.0050 * e * std::sin(mp + m) - 0.0023 * std::sin(mp - 2 * f1) +
                0.0021 * e * std::sin(2 * m) + 0.0012 * std::sin(mp + 2 * f1) +
                0.0006 * e * std::sin(2 * mp + m) - 0.0004 * std::sin(3 * mp) -
                0.0003 * e * std::sin(m + 2 * f1) + 0.0003 * std::sin(a1) -
                0.0002 * e * std::sin(m - 2 * f1) - 0.0002 * e * std::sin(2 * mp - m) -
                0.0002 * std::sin(omega);
    const double p = 0.2070 * e * std::sin(m) + 0.0024 * e * std::sin(2 * m) -
                     0.0392 * std::sin(mp) + 0.0116 * std::sin(2 * mp) -
                     0.0073 * e * std::sin(mp + m) + 0.0067 * e * std::sin(mp - m) +
                     0.0118 * std::sin(2 * f1);
    const double q = 5.2207 - 0.0048 * e * std::cos(m) + 0.0020 * e * std::cos(2 * m) -
                     0.3299 * std::cos(mp) - 0.0060 * e * std::cos(mp + m) +
                     0.0041 * e * std::cos(mp - m);
    const double w = std::fabs(std::cos(f1));
    out.jdTt = jd;
    out.gamma = (p * std::cos(f1) + q * std::sin(f1)) * (1 - 0.0048 * w);
    out.u = 0.0059 + 0.0046 * e * std::cos(m) - 0.0182 * std::cos(mp) + 0.0004 * std::cos(2 * mp) -
            0.0005 * std::cos(m + mp);
    // With a margin of a tenth of an Earth radius for the rough gamma: beyond the penumbra.
    const double reach = solar ? 1.5433 + out.u : 1.5573 + out.u;
    return std::fabs(out.gamma) < reach + 0.1;
}

} // namespace

std::vector<EclipseCandidate> eclipseCandidates(double fromTt, double toTt, bool solar) {
    std::vector<EclipseCandidate> found;
    if (!(toTt >= fromTt))
        return found;
    const double first = std::floor((fromTt - firstNewMoon2000) / synodicMonth) - 1;
    const double last = std::ceil((toTt - firstNewMoon2000) / synodicMonth) + 1;
    for (double k = first; k <= last; k += 1.0) {
        EclipseCandidate c;
        if (candidateOf(solar ? k : k + 0.5, solar, c))
            found.push_back(c);
    }
    return found;
}

std::vector<Event> eclipsesWithin(double fromTt, double toTt, bool solar,
                                  bool (*near)(double jdTt, Event& eclipse)) {
    std::vector<Event> found;
    // A day's margin: a candidate's moment is within minutes of the greatest one.
    for (const EclipseCandidate& c : eclipseCandidates(fromTt - 1, toTt + 1, solar)) {
        Event e;
        if (near(c.jdTt, e) && e.jdTt >= fromTt && e.jdTt <= toTt)
            found.push_back(e);
    }
    return found;
}
