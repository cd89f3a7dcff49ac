// Where a central solar eclipse falls on the ground: the point under the shadow's axis at a
// moment, how long the umbra (or the antumbra) stays over it and how wide its path is there, and
// the central line from where the axis first meets the Earth to where it leaves.
#pragma once

#include <vector>

struct GroundSpot {
    double latitude = 0.0;  // geodetic (WGS 84), degrees north
    double longitude = 0.0; // degrees east, -180..180
};

struct CentralFacts {
    bool onEarth = false;         // the axis meets the ground at that moment
    GroundSpot spot;              // where it does
    double durationSeconds = 0.0; // of totality or annularity on the central line there
    double pathWidthKm = 0.0;     // across the path, on the ground
};

// The facts at a moment (TT) near a new moon.
CentralFacts centralFactsAt(double jdTt);

// `count` (at least 2) spots along the central line, evenly in time from where the axis first
// meets the Earth to where it leaves, for the eclipse whose greatest moment is `greatestTt`;
// empty when the axis misses the Earth.
std::vector<GroundSpot> centralLineOf(double greatestTt, int count);
