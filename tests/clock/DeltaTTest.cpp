// Delta T against published values of each era and the joins between its pieces.
#include "clock/DeltaT.h"
#include "clock/Calendar.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double startOfYear(int year) {
    return julianDate({year, 1, 1}, 0, 0, 0.0);
}

} // namespace

TEST(DeltaT, MatchesPublishedValues) {
    // 1970-2023: the observed values at 1 January (The Astronomical Almanac's table of Delta T;
    // from 2019 the IERS Rapid Service's monthly determinations). Before: Morrison, Stephenson,
    // Hohenkerk and Zawilski (2021), Table S15.2020, at the start of some of its segments; -2000
    // and -3000 from the long-term parabola -320 + 32.5 u^2 the join hands over to.
    struct Case {
        int year;
        double seconds;
        double tolerance;
    } cases[] = {
        {-3000, 75342.0, 1.0}, {-2000, 47229.5, 1.0}, {-720, 20371.8, 0.1}, {-100, 11557.7, 0.1},
        {1000, 1650.4, 0.1},   {1600, 109.1, 0.1},    {1800, 18.4, 0.1},    {1900, -2.0, 0.1},
        {1970, 40.18, 0.5},    {1980, 50.54, 0.5},    {1990, 56.86, 0.5},   {2000, 63.83, 0.5},
        {2010, 66.07, 0.5},    {2020, 69.36, 0.5},    {2021, 69.36, 0.5},   {2022, 69.29, 0.5},
        {2023, 69.18, 0.5},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(deltaTSeconds(startOfYear(c.year)), c.seconds, c.tolerance) << c.year;
}

TEST(DeltaT, PiecesJoinWithoutJumps) {
    // A mistyped coefficient shows as a step where two spline segments meet, a wrong join as a
    // step or a kink where the parabola, the spline, the observations and the extrapolation meet.
    for (int year : {-1720, -720, -100, 400,  1000, 1150, 1300, 1500, 1600, 1650,
                     1720,  1800, 1850, 1900, 1950, 1980, 2001, 2019, 2021, 2023}) {
        const double at = startOfYear(year), day = 1.0;
        const double before = deltaTSeconds(at - 1e-6), after = deltaTSeconds(at + 1e-6);
        // The spline ends 0.02 s above the first observed value.
        EXPECT_NEAR(before, after, 0.03) << year;
        const double slopeBefore = before - deltaTSeconds(at - 30 * day);
        const double slopeAfter = deltaTSeconds(at + 30 * day) - after;
        EXPECT_NEAR(slopeBefore, slopeAfter, 0.002 + 0.01 * std::fabs(slopeBefore)) << year;
    }
}

TEST(DeltaT, ExtrapolatesFromTheLastObservedValue) {
    // Two years on, the day's length has not changed enough to move Delta T half a second; a
    // millennium on, the long-term braking of 32.5 s per century squared dominates.
    const int last = static_cast<int>(lastObservedDeltaTYear());
    const double atLast = deltaTSeconds(startOfYear(last));
    for (int year = last + 1; year <= 2025; ++year)
        EXPECT_NEAR(deltaTSeconds(startOfYear(year)), atLast, 0.5) << year;
    const double t = 3000 - last;
    EXPECT_NEAR(deltaTSeconds(startOfYear(3000)), atLast + 32.5e-4 * t * t, 150.0);
}

TEST(DeltaT, ExtendsOutsideTheRangeAndKeepsNaN) {
    const double farPast = startOfYear(-10000);
    const double u = (-10000.0 - 1825.0) / 100.0;
    EXPECT_NEAR(deltaTSeconds(farPast), -320.0 + 32.5 * u * u, 50.0);
    EXPECT_TRUE(std::isfinite(deltaTSeconds(-1.0e12)));
    EXPECT_TRUE(std::isnan(deltaTSeconds(NAN)));
}

TEST(DeltaT, UniversalAndTerrestrialRoundTrip) {
    for (int year : {-2999, -720, 1000, 2024, 2999}) {
        const double ut = startOfYear(year);
        EXPECT_NEAR(universalOfTerrestrial(terrestrialOfUniversal(ut)), ut, 1e-9) << year;
    }
}
