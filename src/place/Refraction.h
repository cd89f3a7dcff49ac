// The bending of starlight by the Earth's air near the horizon, from the Explanatory Supplement
// to the Astronomical Almanac (1961): a formula in the apparent altitude, one branch below 15
// degrees and the cotangent law above, scaled by pressure and temperature. PyEphem uses the
// same, so the two agree near the horizon.
#pragma once

// The standard air the almanacs and PyEphem assume: 1010 mbar, 10 degrees C.
struct Air {
    double pressureMbar = 1010.0;
    double temperatureC = 10.0;
};

// Refraction (degrees) that lifts a body seen at this apparent altitude (degrees).
double refractionAtApparent(double apparentDeg, const Air& air);

// The true (geometric) altitude of a body seen at this apparent altitude.
double unrefracted(double apparentDeg, const Air& air);

// The apparent altitude of a body at this true altitude. Below a true altitude of about -1.9
// degrees (the apparent -1 degree, which no horizon shows) the body is left where it is.
double refracted(double trueDeg, const Air& air);
