// The orbit animator's choices: the set of elements nearest the moment, distances by the solar
// mapping, and finite places on orbits close to a parabola.
#include "motion/OrbitAnimator.h"
#include "clock/SceneScale.h"
#include "motion/CometGlow.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The Earth's mean distance, which the mapping puts on the scene orbit of 400.
constexpr double earthMean = 1.00000261;

KeplerElements circle(double epoch, double a, double startDegrees) {
    KeplerElements k;
    k.epochJd = epoch;
    k.a = a;
    k.m = startDegrees;
    k.n = 0.9856076686 / std::pow(a, 1.5);
    return k;
}

TEST(OrbitAnimator, UsesTheSetWhoseEpochIsNearest) {
    OrbitSource source;
    source.solarScale = true;
    // Two sets far apart that put the body on opposite sides of the Sun at their epochs.
    source.elements = circle(2446480.5, earthMean, 0.0);
    source.laterElements.push_back(circle(2473976.5, earthMean, 180.0));
    const OrbitAnimator animator(source);
    // At its epoch each set puts the body at its own start: +X, or -X half a turn on.
    EXPECT_NEAR(animator.sceneOffset(2446480.5).X, 400.0, 1e-6);
    EXPECT_NEAR(animator.sceneOffset(2473976.5).X, -400.0, 1e-6);
    // Each set holds up to the midpoint between the epochs.
    EXPECT_EQ(&source.elementsAt(2460228.0), &source.elements);
    EXPECT_EQ(&source.elementsAt(2460229.0), &source.laterElements[0]);
}

TEST(OrbitAnimator, SolarScaleKeepsTheDirectionAndMapsTheDistance) {
    OrbitSource source;
    source.solarScale = true;
    for (double a : {0.2, 1.0, 2.77, 5.2028870, 67.6, 300.0}) {
        source.elements = circle(2451545.0, a, 30.0);
        const Vec3d offset = OrbitAnimator(source).sceneOffset(2451545.0);
        EXPECT_NEAR(offset.getLength(), sceneDistanceOfAu(a), 1e-9 * sceneDistanceOfAu(a)) << a;
        EXPECT_NEAR(std::atan2(offset.Z, offset.X) * 180.0 / M_PI, 30.0, 1e-9) << a;
    }
}

TEST(OrbitAnimator, StaysFiniteOnOrbitsCloseToAParabola) {
    OrbitSource source;
    source.solarScale = true;
    for (double e : {0.995, 0.9999, 0.99999}) {
        KeplerElements k = circle(2450539.6, 0.914 / (1.0 - e), 0.0);
        k.e = e;
        k.i = 89.4;
        source.elements = k;
        const OrbitAnimator animator(source);
        // Through perihelion in small steps, and out to moments far from the epoch.
        for (double dt : {-1e5, -10.0, -0.01, 0.0, 1e-7, 0.01, 10.0, 1e5, 3e5}) {
            const Vec3d p = animator.sceneOffset(k.epochJd + dt);
            ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z))
                << e << " " << dt;
            EXPECT_GE(p.getLength(), sceneDistanceOfAu(0.914) * 0.999) << e << " " << dt;
        }
    }
}

TEST(CometGlow, GrowsNearTheSunAndVanishesBeyondFiveAu) {
    CometLook look;
    look.comaSize = 8.0;
    look.tailLength = 40.0;
    struct Case {
        double au, coma, tail, brightness;
    } const cases[] = {
        {0.1, 24.0, 160.0, 1.0}, // capped
        {0.587, 8.0 / 0.587, 40.0 / (0.587 * 0.587), 1.0},
        {1.0, 8.0, 40.0, 1.0},
        {3.0, 8.0 / 3.0, 40.0 / 9.0, 0.5},
        {4.5, 0.5 * 8.0 / 4.5, 0.5 * 40.0 / 20.25, 0.5 * 1.5 / 4.5},
        {5.0, 0.0, 0.0, 0.0},
        {30.0, 0.0, 0.0, 0.0},
        {std::nan(""), 0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        const CometExtent extent = cometExtentAt(look, c.au);
        EXPECT_NEAR(extent.coma, c.coma, 1e-9) << c.au;
        EXPECT_NEAR(extent.tail, c.tail, 1e-9) << c.au;
        EXPECT_NEAR(extent.brightness, c.brightness, 1e-9) << c.au;
    }
}

// A camera inside the coma would see the whole window washed out by the glow.
TEST(CometGlow, DimsAsTheCameraEntersTheComa) {
    struct Case {
        double distance, coma, dimming;
    } const cases[] = {
        {100.0, 10.0, 1.0}, {10.0, 10.0, 1.0}, {6.25, 10.0, 0.5},
        {2.5, 10.0, 0.0},   {0.0, 10.0, 0.0},  {5.0, 0.0, 1.0}, // no coma: nothing to dim
    };
    for (const Case& c : cases)
        EXPECT_NEAR(comaDimming(c.distance, c.coma), c.dimming, 1e-12) << c.distance;
}

} // namespace
