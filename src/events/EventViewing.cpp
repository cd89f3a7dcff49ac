// The events' descriptions and watching plans, kind by kind.
#include "events/EventViewing.h"

#include <cstdio>

namespace {

constexpr double hour = 1.0 / 24.0; // in days
// Real seconds in which an event passes on screen.
constexpr double watchSeconds = 30.0;
// Real seconds from the choice to the first thing to see: the camera's flight takes up to four.
constexpr double leadSeconds = 10.0;

std::string capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

// "Venus+Jupiter" as "Venus and Jupiter".
std::string joined(const std::string& bodies) {
    const size_t plus = bodies.find('+');
    return plus == std::string::npos ? bodies
                                     : bodies.substr(0, plus) + " and " + bodies.substr(plus + 1);
}

std::string firstBody(const std::string& bodies) {
    return bodies.substr(0, bodies.find('+'));
}

std::string withNumber(std::string text, const char* format, double value) {
    char number[48];
    snprintf(number, sizeof number, format, value);
    return text + number;
}

std::string eclipseLine(const Event& e) {
    const std::string kind = capitalised(e.subtype) +
                             (e.kind == EventKind::solarEclipse ? " solar" : " lunar") + " eclipse";
    if (e.kind == EventKind::lunarEclipse && e.subtype == "penumbral")
        return withNumber(kind, ", penumbral magnitude %.3f", e.penumbralMagnitude);
    if (e.kind == EventKind::lunarEclipse)
        return withNumber(kind, ", umbral magnitude %.3f", e.magnitude);
    return withNumber(kind, ", magnitude %.3f", e.magnitude);
}

// The Galilean moons' phenomena: what the moon (or its shadow) does at the start or the end.
std::string moonLine(const Event& e) {
    const bool starts = e.subtype == "start";
    const std::string& moon = e.bodies;
    switch (e.kind) {
    case EventKind::moonTransit:
        return moon + (starts ? " begins to cross Jupiter" : " ends its transit of Jupiter");
    case EventKind::moonShadowTransit:
        return moon + (starts ? "'s shadow begins to cross Jupiter" : "'s shadow leaves Jupiter");
    case EventKind::moonEclipse:
        return moon + (starts ? " enters Jupiter's shadow" : " leaves Jupiter's shadow");
    default:
        return moon + (starts ? " passes behind Jupiter" : " comes out from behind Jupiter");
    }
}

std::string conjunctionLine(const Event& e) {
    if (e.subtype.empty())
        return e.bodies + " in conjunction with the Sun";
    return e.bodies + " in " + e.subtype + " conjunction with the Sun";
}

bool isMoonPhenomenon(EventKind kind) {
    return kind == EventKind::moonTransit || kind == EventKind::moonShadowTransit ||
           kind == EventKind::moonEclipse || kind == EventKind::moonOccultation;
}

WatchPlan plan(double startTt, double rate, Viewpoint viewpoint, std::string body,
               std::string facing, double aside = 0.0) {
    return WatchPlan{startTt, rate, viewpoint, std::move(body), std::move(facing), aside, 0.0};
}

// From one body's centre, looking at another through a telescope's field, in the true layout.
WatchPlan telescope(double startTt, double rate, std::string from, std::string at,
                    double fieldDegrees) {
    WatchPlan p = plan(startTt, rate, Viewpoint::ride, std::move(from), std::move(at));
    p.fieldDegrees = fieldDegrees;
    return p;
}

WatchPlan transitPlan(const Event& e) {
    const bool contacts = e.startTt > 0.0 && e.endTt > e.startTt;
    const double first = contacts ? e.startTt : e.jdTt - 3 * hour;
    const double span = contacts ? e.endTt - e.startTt : 6 * hour;
    const double rate = span * 86400.0 / watchSeconds;
    // The Sun's disc, half a degree, fills the view: the planet's dot crosses it.
    return telescope(first - leadSeconds * rate / 86400.0, rate, "Earth", "Sun", 0.7);
}

// A moon's phenomenon is watched as the Earth sees it, when the Events list says, through a
// field of 1.5 arcminutes: Jupiter's disc, 30 to 50 arcseconds, spans about half of it.
WatchPlan moonPlan(const Event& e) {
    const double rate = 120.0; // a transit of Io passes in about a minute
    return telescope(e.jdTt - leadSeconds * rate / 86400.0, rate, "Earth", "Jupiter", 0.025);
}

} // namespace

std::string describeEvent(const Event& e) {
    switch (e.kind) {
    case EventKind::solarEclipse:
    case EventKind::lunarEclipse:
        return eclipseLine(e);
    case EventKind::transit:
        return "Transit of " + e.bodies + " across the Sun";
    case EventKind::opposition:
        return e.bodies + " at opposition";
    case EventKind::conjunction:
        return conjunctionLine(e);
    case EventKind::elongation:
        return e.bodies + " at greatest elongation " + e.subtype;
    case EventKind::planetConjunction:
        return withNumber(joined(e.bodies), " %.2f degrees apart", e.separation);
    case EventKind::ringPlaneCrossing:
        return std::string("Saturn's rings edge-on seen from the ") +
               (e.subtype == "sun" ? "Sun" : "Earth");
    case EventKind::perihelion:
        return e.bodies + " at perihelion";
    default:
        return moonLine(e);
    }
}

WatchPlan watchPlanOf(const Event& e) {
    const double day = 86400.0;
    if (isMoonPhenomenon(e.kind))
        return moonPlan(e);
    switch (e.kind) {
    case EventKind::solarEclipse:
        // The Moon's shadow crosses the Earth in about three hours; seen from the Moon's centre
        // it falls near the middle of the globe, which spans a third of the view.
        return telescope(e.jdTt - 2 * hour, 300.0, "Moon", "Earth", 5.7);
    case EventKind::lunarEclipse:
        // From the penumbra's first touch to its last, up to six hours; the Moon spans a third
        // of the view.
        return telescope(e.jdTt - 2.5 * hour, 600.0, "Earth", "Moon", 1.6);
    case EventKind::transit:
        return transitPlan(e);
    case EventKind::opposition:
        return plan(e.jdTt - 10, day, Viewpoint::follow, e.bodies, "Earth");
    case EventKind::conjunction:
        return plan(e.jdTt - 10, day, Viewpoint::ride, "Earth", "Sun");
    case EventKind::elongation:
        return plan(e.jdTt - 10, day, Viewpoint::ride, "Earth", e.bodies);
    case EventKind::planetConjunction:
        return plan(e.jdTt - 2.5, day / 4, Viewpoint::ride, "Earth", firstBody(e.bodies));
    case EventKind::ringPlaneCrossing:
        // Seen from the Earth as a telescope shows the rings closing; from the Sun's side, from
        // space.
        if (e.subtype != "sun")
            return telescope(e.jdTt - 15, day, "Earth", "Saturn", 0.05);
        return plan(e.jdTt - 15, day, Viewpoint::follow, "Saturn", "Sun");
    default: // perihelion
        return plan(e.jdTt - 20, day, Viewpoint::follow, e.bodies, "");
    }
}
