// The eclipse and transit catalogues' own Delta T, so that their universal times can be compared
// with ours in Terrestrial Time: after F. Espenak and J. Meeus, "Five Millennium Canon of Solar
// Eclipses: -1999 to +3000" (NASA/TP-2006-214141), section 2.6, as published with NASA's eclipse
// predictions: https://eclipse.gsfc.nasa.gov/LEcat5/deltatpoly.html ("Polynomial Expressions for
// Delta T"). Outside -500..2150 both sides use the long-term parabola -20 + 32 u^2, u = (y - 1820)
// / 100, of Morrison and Stephenson (2004), which the canon uses before -500 and after 2150.
#include "support/CanonDeltaT.h"

#include "clock/Calendar.h"

#include <cmath>

namespace {

// The canon's decimal year: the calendar year plus the part of it gone by (it takes the middle of
// the month, year + (month - 0.5) / 12; the day's own place is closer still).
double decimalYear(double jdUt) {
    // Beyond the calendar's exact range the year's length no longer matters to the parabola.
    if (!(jdUt > 0.0 && jdUt < 5.0e6))
        return 2000.0 + (jdUt - 2451544.5) / 365.25;
    const int year = dateOfDayNumber(static_cast<long long>(std::floor(jdUt + 0.5))).year;
    const double start = static_cast<double>(dayNumber({year, 1, 1})) - 0.5;
    const double end = static_cast<double>(dayNumber({year + 1, 1, 1})) - 0.5;
    return year + (jdUt - start) / (end - start);
}

// c[0] + c[1] t + c[2] t^2 + ...
template <int N> double polynomial(const double (&c)[N], double t) {
    double sum = 0.0;
    for (int i = N - 1; i >= 0; --i)
        sum = sum * t + c[i];
    return sum;
}

double parabola(double y) {
    const double u = (y - 1820.0) / 100.0;
    return -20.0 + 32.0 * u * u;
}

double canonDeltaT(double y) {
    if (y < -500.0 || y >= 2150.0)
        return parabola(y);
    if (y < 500.0) {
        static const double c[] = {10583.6,    -1014.41,    33.78311,    -5.952053,
                                   -0.1798452, 0.022174192, 0.0090316521};
        return polynomial(c, y / 100.0);
    }
    if (y < 1600.0) {
        static const double c[] = {1574.2,     -556.01,      71.23472,    0.319781,
                                   -0.8503463, -0.005050998, 0.0083572073};
        return polynomial(c, (y - 1000.0) / 100.0);
    }
    if (y < 1700.0) {
        static const double c[] = {120.0, -0.9808, -0.01532, 1.0 / 7129.0};
        return polynomial(c, y - 1600.0);
    }
    if (y < 1800.0) {
        static const double c[] = {8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000.0};
        return polynomial(c, y - 1700.0);
    }
    if (y < 1860.0) {
        static const double c[] = {13.72,       -0.332447,    0.0068612,     0.0041116,
                                   -0.00037436, 0.0000121272, -0.0000001699, 0.000000000875};
        return polynomial(c, y - 1800.0);
    }
    if (y < 1900.0) {
        static const double c[] = {7.62,       0.5737,        -0.251754,
                                   0.01680668, -0.0004473624, 1.0 / 233174.0};
        return polynomial(c, y - 1860.0);
    }
    if (y < 1920.0) {
        static const double c[] = {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197};
        return polynomial(c, y - 1900.0);
    }
    if (y < 1941.0) {
        static const double c[] = {21.20, 0.84493, -0.076100, 0.0020936};
        return polynomial(c, y - 1920.0);
    }
    if (y < 1961.0) {
        static const double c[] = {29.07, 0.407, -1.0 / 233.0, 1.0 / 2547.0};
        return polynomial(c, y - 1950.0);
    }
    if (y < 1986.0) {
        static const double c[] = {45.45, 1.067, -1.0 / 260.0, -1.0 / 718.0};
        return polynomial(c, y - 1975.0);
    }
    if (y < 2005.0) {
        static const double c[] = {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599};
        return polynomial(c, y - 2000.0);
    }
    if (y < 2050.0) {
        static const double c[] = {62.92, 0.32217, 0.005589};
        return polynomial(c, y - 2000.0);
    }
    // The last term joins the parabola at 2150.
    return parabola(y) - 0.5628 * (2150.0 - y);
}

} // namespace

double canonDeltaTSeconds(double jdUt) {
    return canonDeltaT(decimalYear(jdUt));
}

double canonTerrestrialOfUniversal(double jdUt) {
    return jdUt + canonDeltaTSeconds(jdUt) / 86400.0;
}
