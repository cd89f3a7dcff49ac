// What an observer wants to know of a body at a moment, from its and the Earth's true places:
// distances from the Sun and the Earth, light time, where it stands in the Earth's sky (right
// ascension and declination of J2000, ecliptic longitude and latitude, elongation from the Sun),
// its phase, apparent size and apparent magnitude.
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
    bool east = false;            // east of the Sun in ecliptic longitude: in the evening sky
    double phase = 1.0;           // the lit part of the disc seen from the Earth, 0 to 1
    double diameterArcsec = 0.0;  // apparent diameter seen from the Earth (equatorial)
    double polarArcsec = 0.0;     // the polar diameter where the body is flattened, else 0
    double longitudeDegrees = 0;  // ecliptic and equinox of J2000, 0 to 360
    double latitudeDegrees = 0;
    double magnitude = 99.0;     // apparent visual magnitude; 99 when the radius is unknown
    double cameraDistanceAu = 0; // from the viewer's camera where it stands at a true distance
};

// The apparent magnitude of a sphere of that radius that reflects a typical share of sunlight
// (geometric albedo 0.3, a Lambert phase law): distances from the Sun in AU and from the
// observer in km, the phase angle (Sun-body-observer) in radians; 99 where it has no meaning.
double reflectedMagnitude(double radiusKm, double sunDistanceAu, double distanceKm,
                          double phaseAngle);

// The Sun's apparent magnitude at that distance (AU).
double sunMagnitude(double distanceAu);

// Facts of a body at `body` (heliocentric, ecliptic J2000, AU) seen from the Earth at `earth`,
// for a body of the given radius (km; 0 when unknown, and no size or magnitude is given). The Earth
// itself and the Sun get only what applies: a zero distance gives zeros where a direction would be
// needed.
SkyFacts skyFactsOf(const Vec3d& body, const Vec3d& earth, double radiusKm);
// The same, the disc's sizes from the almanacs' equatorial and polar radii where the body of that
// name has them (events/BodyShapes.h).
SkyFacts skyFactsOf(const Vec3d& body, const Vec3d& earth, double radiusKm, const char* name);

// The facts as lines of text for a panel: "From the Sun: 1.524 AU (228.0 million km)", ...
std::vector<std::string> skyFactLines(const SkyFacts& facts, bool isEarth, bool isSun);

// "RA 9h 28.3m  Dec +16 deg 03' (J2000)": a place as the facts panel gives it.
std::string equatorialText(double raHours, double decDegrees);
