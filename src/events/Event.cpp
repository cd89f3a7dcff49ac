// The kinds' names and the reading of a list of them.
#include "events/Event.h"

#include <cmath>

namespace {

const char* const kindNames[eventKindCount] = {
    "solar-eclipse",      "lunar-eclipse",    "transit",
    "opposition",         "conjunction",      "elongation",
    "planet-conjunction", "moon-transit",     "moon-shadow-transit",
    "moon-eclipse",       "moon-occultation", "ring-plane-crossing",
    "perihelion"};

bool findKind(const std::string& name, EventKind& kind) {
    for (int i = 0; i < eventKindCount; ++i) {
        if (name == kindNames[i]) {
            kind = static_cast<EventKind>(i);
            return true;
        }
    }
    return false;
}

} // namespace

bool sameEvent(const Event& a, const Event& b) {
    return a.kind == b.kind && a.subtype == b.subtype && a.bodies == b.bodies &&
           std::fabs(a.jdTt - b.jdTt) < 1.0 / 1440.0;
}

const char* eventKindName(EventKind kind) {
    return kindNames[static_cast<int>(kind)];
}

bool parseEventKinds(const std::string& text, EventKindSet& kinds, std::string& bad) {
    kinds = 0;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        const std::string name =
            text.substr(start, comma == std::string::npos ? comma : comma - start);
        EventKind kind;
        if (!findKind(name, kind)) {
            bad = name;
            return false;
        }
        kinds |= kindBit(kind);
        if (comma == std::string::npos)
            return true;
        start = comma + 1;
    }
}
