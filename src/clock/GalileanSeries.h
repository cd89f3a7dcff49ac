// The coefficients of Lieske's E5 theory of Jupiter's Galilean moons as read from their data
// file (data/galilean_e5.csv, whose comments give the sources and the form of each line).
#pragma once

#include "clock/MoonTheory.h"

#include <string>
#include <vector>

// An angle value + rate * t, degrees and degrees a day (t: days from JDE 2443000.5).
struct SeriesAngle {
    std::string name;
    double value = 0.0, rate = 0.0;
};

// amplitude * sin(phase + rate * t) degrees added to an angle.
struct SeriesWave {
    int angle = 0;
    double amplitude = 0.0, phase = 0.0, rate = 0.0;
};

// c[0] + c[1] T + c[2] T^2 ... degrees, T in Julian centuries from the epoch (JDE).
struct SeriesPolynomial {
    double epochJd = 0.0;
    std::vector<double> c;
    double at(double jdTt) const;
};

enum class SeriesPart { longitude, latitude, radius };

// amplitude * sin (cos for the radius) of phase + the sum of factor * angle.
struct SeriesTerm {
    static constexpr int maxFactors = 8;
    int moon = 0;
    SeriesPart part = SeriesPart::longitude;
    double amplitude = 0.0, phase = 0.0;
    int count = 0;
    int angle[maxFactors] = {};
    double factor[maxFactors] = {};
};

struct GalileanSeries {
    // Slots 0 and 1 are the moon at hand's perturbed longitude L and its sum of longitude terms S;
    // the file's angles follow.
    static constexpr int slotL = 0, slotS = 1;
    std::vector<SeriesAngle> angles;
    std::vector<SeriesWave> waves;
    SeriesPolynomial precession, equatorTilt, orbitNode, orbitTilt; // P, I, Omega, incl
    std::vector<SeriesTerm> terms;
    int meanLongitude[4] = {}; // slots of l1 .. l4
    int equatorNode = 0;       // slot of psi
};

// The moons in the theory's order (I to IV).
extern const char* const galileanMoonNames[4];

// Reads the file's text into series; false with the first fault found.
bool parseGalileanSeries(const std::string& text, GalileanSeries& series, TheoryFileError& error);
