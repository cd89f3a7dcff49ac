// One astronomical event as the finder reports it, the kinds of event and their names.
#pragma once

#include <cstdint>
#include <string>

enum class EventKind {
    solarEclipse,
    lunarEclipse,
    transit,
    opposition,
    conjunction,
    elongation,
    planetConjunction,
    moonTransit,
    moonShadowTransit,
    moonEclipse,
    moonOccultation,
    ringPlaneCrossing,
    perihelion
};
constexpr int eventKindCount = 13;

// A set of kinds, one bit per kind.
using EventKindSet = std::uint32_t;
constexpr EventKindSet allEventKinds = (1u << eventKindCount) - 1;
constexpr EventKindSet kindBit(EventKind kind) {
    return 1u << static_cast<int>(kind);
}

struct Event {
    EventKind kind = EventKind::solarEclipse;
    // "total", "annular", "hybrid", "partial", "penumbral"; "inferior"/"superior" for conjunctions
    // with the Sun, "east"/"west" for elongations, "earth"/"sun" for ring-plane crossings,
    // "start"/"end" for the Galilean moons' phenomena (jdTt is then that moment); empty for
    // perihelia.
    std::string subtype;
    double jdTt = 0.0;                 // the greatest moment, Julian date in Terrestrial Time
    std::string bodies;                // names joined by '+', "Mercury", "Venus+Jupiter"
    double magnitude = 0.0;            // eclipses: the eclipse (solar) or umbral (lunar) magnitude
    double penumbralMagnitude = 0.0;   // lunar eclipses
    double gamma = 0.0;                // eclipses, in Earth equatorial radii
    bool hasMagnitude = false;         // magnitude and gamma apply (eclipses)
    double startTt = 0.0, endTt = 0.0; // transits: the outer contacts; 0 when not computed
    double separation = 0.0; // transits, planet conjunctions: least distance of centres, degrees
};

// The same event found twice (from both sides of a boundary of a search, or in two searches):
// same kind, subtype and bodies, moments within a minute.
bool sameEvent(const Event& a, const Event& b);

// The name of a kind on the command line and in the CSV: "solar-eclipse", "planet-conjunction".
const char* eventKindName(EventKind kind);

// Reads a comma-separated list of kind names into a set. False, with the offending name in
// `bad`, for an unknown or empty name.
bool parseEventKinds(const std::string& text, EventKindSet& kinds, std::string& bad);

// The kinds that need the scene's orbits (EventSources): the Galilean moons' phenomena need the
// moons' orbits, the perihelia the comets'.
constexpr EventKindSet sourcedEventKinds =
    kindBit(EventKind::moonTransit) | kindBit(EventKind::moonShadowTransit) |
    kindBit(EventKind::moonEclipse) | kindBit(EventKind::moonOccultation) |
    kindBit(EventKind::perihelion);
// The kinds the finder computes: all of them, those of sourcedEventKinds given their orbits.
constexpr EventKindSet computedEventKinds = allEventKinds;
