// Delta T = TT - UT, the difference between the uniform time of the ephemerides and the time of
// the Earth's rotation, and the conversions between the two time scales that every part of the
// program shares: observed values where there are any, the long-term fit to ancient eclipses and
// occultations before them, and a stated extrapolation after the last observed year.
#pragma once

// Delta T in seconds at a Julian date (UT); any finite date, NaN for NaN.
double deltaTSeconds(double jdUt);

// Terrestrial Time of a moment in universal time and back (Julian dates).
double terrestrialOfUniversal(double jdUt);
double universalOfTerrestrial(double jdTt);

// The decimal year of the last observed value; after it Delta T is extrapolated.
double lastObservedDeltaTYear();
