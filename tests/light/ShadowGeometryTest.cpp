// The eclipse geometry: the Sun's disc covered by a caster, the cheap test that skips pairs, and
// the two eclipses of the issue computed from the program's own ephemerides.
#include "light/ShadowGeometry.h"
#include "clock/EarthShadow.h"
#include "clock/Ephemeris.h"
#include "clock/Frames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr double sunKm = 695700, earthKm = 6371, moonKm = 1737.4;

struct SunEarthMoon {
    Ball sun, earth, moon;
};

// Heliocentric, ecliptic J2000, kilometres, at a moment (TT).
SunEarthMoon sunEarthMoon(double jdTt) {
    const Vec3d earth = ephemerisPosition(EphemerisBody::earth, jdTt) * kmPerAu;
    const Vec3d moon = earth + ephemerisPosition(EphemerisBody::moon, jdTt);
    return {{Vec3d(0, 0, 0), sunKm}, {earth, earthKm}, {moon, moonKm}};
}

// Where the line from the Sun's centre through the Moon's meets the Earth first, if it does.
bool axisMeetsEarth(const SunEarthMoon& s, Vec3d& point) {
    const Vec3d u = (s.moon.centre - s.sun.centre).normalize();
    const double along = u.dotProduct(s.earth.centre);
    const double aside2 = s.earth.centre.getLengthSQ() - along * along;
    if (aside2 > earthKm * earthKm)
        return false;
    point = u * (along - std::sqrt(earthKm * earthKm - aside2));
    return true;
}

// The Earth's point nearest the shadow's axis.
Vec3d nearestToAxis(const SunEarthMoon& s) {
    const Vec3d u = (s.moon.centre - s.sun.centre).normalize();
    const Vec3d foot = u * u.dotProduct(s.earth.centre);
    return s.earth.centre + (foot - s.earth.centre).normalize() * earthKm;
}

// Moments of the issue (UT 2024-04-08 18:17 and 2025-03-14 06:59) in TT (delta T 69 s).
constexpr double deltaTDays = 69.0 / 86400.0;
constexpr double solarEclipse = 2460409.261806 + deltaTDays;
constexpr double lunarEclipse = 2460748.790972 + deltaTDays;

} // namespace

TEST(ShadowGeometry, SunDiscCoveredByACaster) {
    struct Case {
        const char* what;
        double caster, separation, uncovered;
    } cases[] = {
        {"apart", 1.0, 2.01, 1.0},
        {"touching", 0.5, 1.5, 1.0},
        {"central, caster larger: umbra", 1.05, 0.0, 0.0},
        {"inside a larger caster, off centre", 2.0, 0.9, 0.0},
        {"central, caster half as wide: annulus", 0.5, 0.0, 0.75},
        {"equal discs a radius apart", 1.0, 1.0,
         1.0 - (2.0 * M_PI / 3.0 - std::sqrt(3.0) / 2.0) / M_PI},
    };
    for (const Case& c : cases) {
        // The same at the Sun's size from the Earth and from Pluto: only ratios matter.
        for (double sun : {4.65e-3, 1.2e-4})
            EXPECT_NEAR(c.uncovered, uncoveredSunFraction(sun, c.caster * sun, c.separation * sun),
                        1e-6)
                << c.what << " at a Sun of " << sun;
    }
    // Sliding a caster across: the covered share only grows as the centres close in.
    double last = 1.0;
    for (double d = 2.2; d >= 0.0; d -= 0.05) {
        const double now = uncoveredSunFraction(1.0, 0.8, d);
        EXPECT_LE(now, last + 1e-12) << d;
        last = now;
    }
}

TEST(ShadowGeometry, CheapTestSkipsPairsThatCannotTouch) {
    const Ball sun{Vec3d(0, 0, 0), sunKm};
    const Ball earth{Vec3d(kmPerAu, 0, 0), earthKm};
    struct Case {
        const char* what;
        Vec3d moonFromEarth;
        bool reaches;
    } cases[] = {
        {"new moon on the line", Vec3d(-384400, 0, 0), true},
        {"new moon 5 degrees above the ecliptic", Vec3d(-383000, 33500, 0), false},
        {"new moon grazing: penumbra's edge", Vec3d(-384400, 7000, 0), true},
        {"full moon behind the Earth", Vec3d(384400, 0, 0), false},
        {"quarter moon", Vec3d(0, 0, 384400), false},
    };
    for (const Case& c : cases) {
        const Ball moon{earth.centre + c.moonFromEarth, moonKm};
        EXPECT_EQ(c.reaches, shadowMayReach(sun, moon, earth)) << c.what;
    }
    // The full moon's own shadow from the Earth does reach it.
    EXPECT_TRUE(shadowMayReach(sun, earth, {earth.centre + Vec3d(384400, 0, 0), moonKm}));
}

TEST(ShadowGeometry, TotalSolarEclipseOf2024April8) {
    const SunEarthMoon at = sunEarthMoon(solarEclipse);
    Vec3d point;
    ASSERT_TRUE(axisMeetsEarth(at, point)) << "the umbra's axis misses the Earth";
    EXPECT_LT(sunlightAt(point, at.sun, at.moon), 0.01);
    // A little way off the axis (300 km) in the deep penumbra; 6000 km off in full light.
    const Vec3d up = point - at.earth.centre;
    const Vec3d east = up.crossProduct(Vec3d(0, 0, 1)).normalize();
    auto surfaceOff = [&](double km) {
        return at.earth.centre + (up + east * km).normalize() * earthKm;
    };
    const double near = sunlightAt(surfaceOff(300.0), at.sun, at.moon);
    EXPECT_GT(near, 0.0);
    EXPECT_LT(near, 0.3);
    EXPECT_EQ(1.0, sunlightAt(surfaceOff(6000.0), at.sun, at.moon));
    // The Earth's shading takes the Moon as its one caster, near the Sun's direction.
    const ReceiverShading shading = receiverShading(at.sun, at.earth, {{at.moon, false}});
    ASSERT_EQ(1, shading.casterCount);
    EXPECT_FALSE(shading.reddened[0]);
    EXPECT_GT(Vec3d(shading.casterCentre[0]).normalize().dotProduct(shading.sunDirection), 0.9999);
    EXPECT_NEAR(moonKm / earthKm, shading.casterRadius[0], 1e-12);
    // Three hours later the penumbra has left the Earth.
    const SunEarthMoon later = sunEarthMoon(solarEclipse + 3.0 / 24.0);
    EXPECT_EQ(1.0, sunlightAt(nearestToAxis(later), later.sun, later.moon));
}

TEST(ShadowGeometry, TotalLunarEclipseOf2025March14) {
    const SunEarthMoon at = sunEarthMoon(lunarEclipse);
    const Vec3d aside = at.moon.centre.crossProduct(Vec3d(0, 0, 1)).normalize() * moonKm;
    // Umbral magnitude 1.18: the whole disc is in the umbra, its centre and both edges.
    for (const Vec3d& point : {at.moon.centre, at.moon.centre + aside, at.moon.centre - aside})
        EXPECT_EQ(0.0, sunlightAt(point, at.sun, at.earth));
    const ReceiverShading shading = receiverShading(at.sun, at.moon, {{at.earth, true}});
    ASSERT_EQ(1, shading.casterCount);
    EXPECT_TRUE(shading.reddened[0]);
    // The Earth casts the shadow of Danjon's rule whatever radius it is given.
    EXPECT_NEAR(earthShadowCasterKm / moonKm, shading.casterRadius[0], 1e-9);
    // A week later the Moon is half lit and out of any shadow: the pair is skipped.
    const SunEarthMoon week = sunEarthMoon(lunarEclipse + 7.0);
    EXPECT_EQ(0, receiverShading(week.sun, week.moon, {{week.earth, true}}).casterCount);
    EXPECT_EQ(1.0, sunlightAt(week.moon.centre, week.sun, week.earth));
}

TEST(ShadowGeometry, ShadingTakesAtMostFourCasters) {
    const Ball sun{Vec3d(0, 0, 0), sunKm};
    const Ball planet{Vec3d(5 * kmPerAu, 0, 0), 70000};
    std::vector<Caster> casters;
    for (int k = 0; k < 6; ++k)
        casters.push_back({{planet.centre - Vec3d(400000.0 + 1000.0 * k, 0, 0), 1800}, false});
    EXPECT_EQ(maxShadowCasters, receiverShading(sun, planet, casters).casterCount);
}
