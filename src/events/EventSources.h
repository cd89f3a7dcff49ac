// What the finder needs from the scene for the kinds it cannot compute from the planets'
// theories alone: the Galilean moons' orbits and the comets' orbits, as the maps give them.
#pragma once

#include "clock/Kepler.h"
#include "clock/MoonTheory.h"

#include <memory>
#include <string>
#include <vector>

// One of Jupiter's four large moons as the scene places it: its theory (L1.2 or E5) within its
// years and its mean elements (kilometres, over Jupiter's centre) beyond them.
struct GalileanMoonOrbit {
    std::string name;                         // "Io"
    std::shared_ptr<const MoonTheory> theory; // may be null: the mean elements alone
    int theoryMoon = -1;
    KeplerElements mean;
};

// A comet's published sets of elements (heliocentric, AU), each used nearest its own epoch as
// the scene does.
struct CometOrbit {
    std::string name;
    std::vector<KeplerElements> sets;
};

struct EventSources {
    std::vector<GalileanMoonOrbit> galileanMoons; // none: no moon phenomena
    std::vector<CometOrbit> comets;               // none: no perihelia
};
