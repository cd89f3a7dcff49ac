// Where the Sun, the Moon, the planets and Pluto stand in the sky of a place on the Earth:
// apparent places of date (light time, annual aberration, precession and nutation) seen from
// the place rather than the Earth's centre, their hour angle, azimuth and altitude, with and
// without the air's refraction.
#pragma once

#include "clock/Ephemeris.h"
#include "place/Place.h"
#include "place/Refraction.h"

struct SkyBody {
    const char* name;
    bool sun; // the Sun; otherwise `body` says which
    EphemerisBody body;
    double radiusKm;
};

// The Sun, the Moon, the planets from Mercury out and Pluto, in that order.
constexpr int skyBodyCount = 10;
const SkyBody& skyBody(int index);

struct SkyPlace {
    double raDeg = 0.0, decDeg = 0.0; // apparent, of date, seen from the place
    double geocentricRaDeg = 0.0;     // apparent, of date, seen from the Earth's centre
    double hourAngleDeg = 0.0;        // of the place's sidereal time, -180 to 180
    double azimuthDeg = 0.0;          // from the north through the east, 0 to 360
    double altitudeDeg = 0.0;         // geometric
    double apparentAltitudeDeg = 0.0; // lifted by refraction
    double distanceAu = 0.0;          // from the place
    double semidiameterDeg = 0.0;     // of the disc, from the body's mean radius
};

// The body seen from `place` (on the Earth) at a moment in universal time (Julian date).
SkyPlace skyPlaceOf(const SkyBody& body, const Place& place, double jdUt, const Air& air = Air());

// The apparent local sidereal time of the place, degrees 0 to 360.
double localSiderealDegrees(const Place& place, double jdUt);
