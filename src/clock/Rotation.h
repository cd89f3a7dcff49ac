// Which way a body's pole points and where its prime meridian faces at a moment: the IAU model of
// rotation (pole right ascension and declination with their rates, prime meridian angle W at J2000
// and its daily rate), or, for the Earth, the precessing pole and Greenwich sidereal time.
#pragma once

#include "clock/Frames.h"

#include <string>

// One periodic term of a rotation model: with E = angle + rate x days, the pole's right ascension
// gains ra sin E, its declination dec cos E, and the prime meridian w sin E (degrees).
struct RotationTerm {
    double angle = 0.0, rate = 0.0, ra = 0.0, dec = 0.0, w = 0.0;
};

struct RotationModel {
    static constexpr int maxTerms = 4;
    bool earth = false;   // precession and sidereal time instead of the numbers below
    double ra0 = 0.0;     // pole right ascension at J2000, degrees (J2000 equator)
    double raRate = 0.0;  // degrees per Julian century
    double dec0 = 90.0;   // pole declination at J2000, degrees
    double decRate = 0.0; // degrees per Julian century
    double w0 = 0.0;      // prime meridian angle at J2000, degrees
    double wRate = 0.0;   // degrees per day
    // A moon whose orbit tides speed up turns faster with it: W gains wQuadratic T^2 (degrees,
    // T in Julian centuries from J2000).
    double wQuadratic = 0.0;
    RotationTerm terms[maxTerms];
    int termCount = 0;
};

struct BodyAxes {
    Vec3d pole;     // unit vector of the north pole, ecliptic J2000 frame
    Vec3d meridian; // unit vector toward longitude 0, latitude 0, ecliptic J2000 frame
};

// Empty when every number is finite and the declination lies within -90..90; otherwise what is
// wrong, naming the value.
std::string checkRotation(const RotationModel& model);

// The body's axes at a moment, given in terrestrial time (for the IAU model) and universal time
// (for the Earth, whose turning is what universal time counts).
BodyAxes bodyAxes(const RotationModel& model, double jdTt, double jdUt);
