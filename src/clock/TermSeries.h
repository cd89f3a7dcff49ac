// The coefficients of a moon theory written as sums of periodic terms (Lieske's E5 for Jupiter's
// moons, GUST86 for Uranus's), as read from its data file: angles linear in time, polynomials,
// and terms, each theory naming its moons, its parts and what must be present (its layout).
#pragma once

#include "clock/MoonTheory.h"

#include <string>
#include <vector>

// An angle value + rate * t (t: the theory's days; degrees for E5, radians for GUST86).
struct SeriesAngle {
    std::string name;
    double value = 0.0, rate = 0.0;
};

// amplitude * sin(phase + rate * t) added to an angle, in the theory's unit of angle.
struct SeriesWave {
    int angle = 0;
    double amplitude = 0.0, phase = 0.0, rate = 0.0;
};

// c[0] + c[1] T + c[2] T^2 ..., T in Julian centuries from the epoch (JDE).
struct SeriesPolynomial {
    double epochJd = 0.0;
    std::vector<double> c;
    double at(double jdTt) const;
};

// amplitude times the sine or cosine of phase + the sum of factor * angle.
struct SeriesTerm {
    static constexpr int maxFactors = 8;
    int moon = 0;
    int part = 0;
    double amplitude = 0.0, phase = 0.0;
    int count = 0;
    int angle[maxFactors] = {};
    double factor[maxFactors] = {};
};

// What a theory's file must hold and may name.
struct SeriesLayout {
    std::vector<std::string> moons;       // names in term lines
    std::vector<std::string> parts;       // names in term lines
    std::vector<std::string> polynomials; // each must be given once; the series keeps this order
    std::vector<std::string> angles;      // each must be given; the series keeps their slots
    std::vector<std::string> ownAngles;   // slots a theory fills per moon while it sums (E5: L, S)

    // The index of a moon among `moons` by its name; -1 for any other, or for none.
    int moonIndex(const char* name) const;
};

struct TermSeries {
    std::vector<SeriesAngle> angles; // the layout's own angles first, then the file's
    std::vector<SeriesWave> waves;
    std::vector<SeriesPolynomial> polynomials; // in the layout's order
    std::vector<SeriesTerm> terms;
    std::vector<int> requiredAngle; // slots of the layout's angles
};

// Reads the file's text into series; false with the first fault found.
bool parseTermSeries(const std::string& text, const SeriesLayout& layout, TermSeries& series,
                     TheoryFileError& error);
