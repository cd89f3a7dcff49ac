// Delta T from three pieces joined without steps:
//  - before -720, the long-term parabola -320 + 32.5 u^2, u = (y - 1825) / 100, of Stephenson,
//    Morrison and Hohenkerk (Proc. R. Soc. A 472, 2016, 20160404, eq. 5.1), brought onto the
//    spline's value and slope at -720 by a cubic correction that fades out over a thousand years;
//  - -720 to 2019, their cubic spline with the 2021 addendum (Table S15.2020);
//  - from 2019, the observed values, and after the last of them the extrapolation
//    Delta T = D + r t + 0.00325 t^2 (t years after the last value D, r the rate there): the
//    long-term parabola's steady lengthening of the day (32.5 s per century squared) added to the
//    last observed rate. The decade-scale fluctuations it leaves out make its error grow to about
//    a second in ten years and a minute or more a century ahead.
// The numbers themselves are in data/delta_t.inc, with their sources.
#include "clock/DeltaT.h"

#include "clock/Calendar.h"

#include <cmath>

namespace {

struct SplineRow {
    double from, to, a0, a1, a2, a3;
};

// The data file lists each table's numbers row after row without inner braces, as published.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-braces"
const SplineRow splineRows[] = {
#define DELTA_T_SPLINE_ROWS
#include "../../data/delta_t.inc"
#undef DELTA_T_SPLINE_ROWS
};
constexpr int splineRowCount = sizeof(splineRows) / sizeof(splineRows[0]);

struct ObservedRow {
    double year, seconds;
};

const ObservedRow observedRows[] = {
#define DELTA_T_OBSERVED_ROWS
#include "../../data/delta_t.inc"
#undef DELTA_T_OBSERVED_ROWS
};
#pragma GCC diagnostic pop
constexpr int observedRowCount = sizeof(observedRows) / sizeof(observedRows[0]);

constexpr double pastJoinYears = 1000.0;
// Half the second derivative of the long-term parabola, seconds per year squared.
constexpr double longTermHalfAcceleration = 32.5 / 10000.0;

// The decimal year: the calendar year plus the part of it gone by.
double decimalYear(double jdUt) {
    // Beyond the calendar's exact range the year's length no longer matters to the parabola.
    if (!(jdUt > 0.0 && jdUt < 5.0e6))
        return 2000.0 + (jdUt - 2451544.5) / 365.25;
    const int year = dateOfDayNumber(static_cast<long long>(std::floor(jdUt + 0.5))).year;
    const double start = static_cast<double>(dayNumber({year, 1, 1})) - 0.5;
    const double end = static_cast<double>(dayNumber({year + 1, 1, 1})) - 0.5;
    return year + (jdUt - start) / (end - start);
}

double parabola(double y) {
    const double u = (y - 1825.0) / 100.0;
    return -320.0 + 32.5 * u * u;
}

double parabolaSlope(double y) {
    return 0.65 * (y - 1825.0) / 100.0;
}

// Value and slope (seconds per year) of the spline row at y.
void splineAt(const SplineRow& r, double y, double& value, double& slope) {
    const double span = r.to - r.from, t = (y - r.from) / span;
    value = r.a0 + t * (r.a1 + t * (r.a2 + t * r.a3));
    slope = (r.a1 + t * (2 * r.a2 + t * 3 * r.a3)) / span;
}

// Before the spline: the parabola plus a correction with the spline's value and slope at its
// start, falling to zero with zero slope pastJoinYears earlier (a cubic Hermite).
double beforeSpline(double y) {
    const double start = splineRows[0].from;
    const double s = (start - y) / pastJoinYears;
    if (s >= 1.0)
        return parabola(y);
    double value, slope;
    splineAt(splineRows[0], start, value, slope);
    const double d0 = value - parabola(start);
    const double m0 = -(slope - parabolaSlope(start)) * pastJoinYears; // d/ds of the correction
    const double h00 = (1 + 2 * s) * (1 - s) * (1 - s), h10 = s * (1 - s) * (1 - s);
    return parabola(y) + d0 * h00 + m0 * h10;
}

// Slope at an observed row: the spline's where the rows start, else the differences around it.
double observedSlope(int i) {
    if (i == 0) {
        double value, slope;
        splineAt(splineRows[splineRowCount - 1], observedRows[0].year, value, slope);
        return slope;
    }
    const ObservedRow &a = observedRows[i - 1],
                      &b = observedRows[i == observedRowCount - 1 ? i : i + 1];
    return (b.seconds - a.seconds) / (b.year - a.year);
}

// Between observed rows: a cubic Hermite through their values and slopes.
double betweenObserved(double y) {
    int i = 0;
    while (i + 2 < observedRowCount && y >= observedRows[i + 1].year)
        ++i;
    const ObservedRow &a = observedRows[i], &b = observedRows[i + 1];
    const double h = b.year - a.year, s = (y - a.year) / h;
    const double h00 = (1 + 2 * s) * (1 - s) * (1 - s), h10 = s * (1 - s) * (1 - s);
    const double h01 = s * s * (3 - 2 * s), h11 = s * s * (s - 1);
    return h00 * a.seconds + h10 * h * observedSlope(i) + h01 * b.seconds +
           h11 * h * observedSlope(i + 1);
}

double afterObserved(double y) {
    const ObservedRow& last = observedRows[observedRowCount - 1];
    const double t = y - last.year;
    return last.seconds + observedSlope(observedRowCount - 1) * t +
           longTermHalfAcceleration * t * t;
}

double deltaTOfYear(double y) {
    if (y < splineRows[0].from)
        return beforeSpline(y);
    if (y < observedRows[0].year) {
        int i = 0;
        while (i + 1 < splineRowCount && y >= splineRows[i].to)
            ++i;
        double value, slope;
        splineAt(splineRows[i], y, value, slope);
        return value;
    }
    if (y < observedRows[observedRowCount - 1].year)
        return betweenObserved(y);
    return afterObserved(y);
}

} // namespace

double deltaTSeconds(double jdUt) {
    return deltaTOfYear(decimalYear(jdUt));
}

double terrestrialOfUniversal(double jdUt) {
    return jdUt + deltaTSeconds(jdUt) / 86400.0;
}

double universalOfTerrestrial(double jdTt) {
    const double ut = jdTt - deltaTSeconds(jdTt) / 86400.0;
    return jdTt - deltaTSeconds(ut) / 86400.0;
}

double lastObservedDeltaTYear() {
    return observedRows[observedRowCount - 1].year;
}
