// Spin axes, spin periods and the way the textures sit on the bodies.
#include "content/ContentFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace irr;

namespace {

double degreesBetween(core::vector3df a, core::vector3df b) {
    double c = a.normalize().dotProduct(b.normalize());
    return std::acos(std::fmax(-1.0, std::fmin(1.0, c))) * 180.0 / M_PI;
}

// Axial tilt against the orbit (the ecliptic, where the scene keeps the planets' orbits),
// measured from the right-hand-rule pole: above 90 means the body turns backwards.
struct Spin {
    const char* name;
    double obliquity;
    double hours;
} const spins[] = {
    {"Sun_Volume", 7.25, 609.12}, {"Mercury", 0.034, 1407.6}, {"Venus", 177.36, 5832.6},
    {"Earth", 23.44, 23.9345},    {"Mars", 25.19, 24.6229},   {"Jupiter", 3.13, 9.925},
    {"Saturn", 26.73, 10.656},    {"Uranus", 97.77, 17.24},   {"Neptune", 28.32, 16.11},
    {"Pluto", 119.61, 153.2928},  {"Moon", 1.54, 655.72},
};

} // namespace

TEST_F(ContentTest, SpinAxesHaveTheRealTilts) {
    for (const Spin& spin : spins) {
        u32 eighth = static_cast<u32>(spin.hours * 3600.0 / 8.0);
        core::vector3df pole = spinPole(spin.name, 86400 * 2, eighth);
        EXPECT_NEAR(degreesBetween(pole, core::vector3df(0, 1, 0)), spin.obliquity, 0.6)
            << spin.name;
    }
}

TEST_F(ContentTest, SpinsKeepTheirSiderealPeriods) {
    for (const Spin& spin : spins) {
        double period = spin.hours * 3600.0;
        const u32 start = 86400 * 2;
        core::vector3df pole = spinPole(spin.name, start, static_cast<u32>(period / 8.0));
        const double fractions[] = {0.25, 1.0};
        const double expected[] = {90.0, 0.0};
        // The meshes turn about their local Y axis, so local X is fixed in the body's equator.
        const core::vector3df local(1, 0, 0);
        for (int i = 0; i < 2; ++i) {
            animateTo(start);
            core::vector3df a = direction(spin.name, local);
            animateTo(start + static_cast<u32>(std::llround(period * fractions[i])));
            core::vector3df b = direction(spin.name, local);
            core::vector3df ap = a - pole * a.dotProduct(pole);
            core::vector3df bp = b - pole * b.dotProduct(pole);
            EXPECT_NEAR(degreesBetween(ap, bp), expected[i], 1.0)
                << spin.name << " after " << fractions[i] << " turn";
        }
    }
}

TEST_F(ContentTest, EarthLeansItsNorthPoleToTheSunAtTheJuneSolstice) {
    u32 solstice = timerAtJulianDate(2454273.5); // 2007-06-22 0h UT, a few hours after it
    core::vector3df pole = spinPole("Earth", solstice, 3600);
    animateTo(solstice);
    core::vector3df toSun = position("Sun_Volume") - position("Earth");
    EXPECT_NEAR(degreesBetween(pole, toSun), 90.0 - 23.44, 1.0);
}

TEST_F(ContentTest, MoonShowsEarthTheSameFace) {
    for (u32 day : {1u, 7u, 14u, 21u, 300u}) {
        animateTo(86400 * day);
        core::vector3df nearSide = surfacePoint("Moon", 0.5f, 0.5f) - position("Moon");
        core::vector3df toEarth = position("Earth") - position("Moon");
        EXPECT_LT(degreesBetween(nearSide, toEarth), 8.0) << "day " << day;
    }
}

// The texture's top is the map's north and its longitudes grow eastward, the way a prograde
// body turns; Venus' map has north on the ecliptic-north side and Venus turns the other way.
TEST_F(ContentTest, TexturesSitNorthUpAndTurnTheRightWay) {
    struct Case {
        const char* name;
        double hours;
        bool northIsRightHandPole;
    } const cases[] = {{"Earth", 23.9345, true}, {"Mars", 24.6229, true}, {"Venus", 5832.6, false}};
    for (const Case& c : cases) {
        u32 start = 86400 * 4, step = static_cast<u32>(c.hours * 3600.0 / 36.0);
        core::vector3df pole = spinPole(c.name, start, step);
        animateTo(start);
        core::vector3df centre = position(c.name);
        core::vector3df north = surfacePoint(c.name, 0.5f, 0.0f) - centre;
        EXPECT_LT(degreesBetween(north, c.northIsRightHandPole ? pole : -pole), 0.5) << c.name;
        core::vector3df prime = surfacePoint(c.name, 0.5f, 0.5f);
        core::vector3df east = surfacePoint(c.name, 0.75f, 0.5f);
        animateTo(start + step);
        core::vector3df moved = surfacePoint(c.name, 0.5f, 0.5f) - position(c.name) + centre;
        bool towardEast = (moved - prime).dotProduct(east - prime) > 0;
        EXPECT_EQ(towardEast, c.northIsRightHandPole) << c.name;
    }
}
