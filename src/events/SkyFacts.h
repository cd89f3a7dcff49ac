// What an observer wants to know of a body at a moment, from its and the Earth's true places:
// distances from the Sun and the Earth, light time, where it stands in the Earth's sky (right
// ascension and declination of J2000, elongation from the Sun), its phase and apparent size.
// Geometric places seen from the Earth's centre: no light time, aberration or refraction.
#pragma once

#include "clock/Vec3d.h"

#include <string>
#include <vector>

struct SkyFacts {
    double sunDistanceAu = 0.0;
    double earthDistanceAu = 0.0;
    double lightSeconds = 0.0;    // from the body to the Earth
    double raHours = 0.0;         // J2000
    double decDegrees = 0.0;      // J2000
    double elongationDegrees = 0; // from the Sun, seen from the Earth
    double phase = 1.0;           // the lit part of the disc seen from the Earth, 0 to 1
    double diameterArcsec = 0.0;  // apparent diameter seen from the Earth
};

// Facts of a body at `body` (heliocentric, ecliptic J2000, AU) seen from the Earth at `earth`,
// for a body of the given radius (km; 0 when unknown, and no size is given). The Earth itself and
// the Sun get only what applies: a zero distance gives zeros where a direction would be needed.
SkyFacts skyFactsOf(const Vec3d& body, const Vec3d& earth, double radiusKm);

// The facts as lines of text for a panel: "From the Sun: 1.524 AU (228.0 million km)", ...
std::vector<std::string> skyFactLines(const SkyFacts& facts, bool isEarth, bool isSun);
