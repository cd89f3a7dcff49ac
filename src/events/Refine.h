// Refining a bracketed event: the moment a function crosses zero, or is least, between two
// moments already known to enclose it.
#pragma once

#include <functional>

using TimeFunction = std::function<double(double)>;

// A moment in [a, b] where f crosses zero, given f(a) and f(b) of opposite signs, to within
// `tolerance` (the same unit as a and b). Regula falsi with the Illinois step, which converges
// about as fast as the secant method on smooth functions and never leaves the bracket.
double findCrossing(const TimeFunction& f, double a, double b, double fa, double fb,
                    double tolerance);

// The moment in [a, b] where f is least, to within `tolerance`, for an f with one minimum there:
// golden-section steps with parabolic ones where they help (Brent's method).
double findMinimum(const TimeFunction& f, double a, double b, double tolerance);
