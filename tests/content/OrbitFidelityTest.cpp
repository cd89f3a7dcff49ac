// The scene against the real solar system: planets at their mean longitudes on any date the
// clock can show, real periods of orbits and spins, and the sense of every orbit.
#include "content/ContentFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace irr;

namespace {

// Mean longitude at J2000 and its rate (degrees per Julian century): JPL's approximate Keplerian
// elements for 1800-2050, Table 1 (Pluto's row from the same table).
struct Elements {
    const char* name;
    double l0;
    double rate;
} const planets[] = {
    {"Mercury", 252.25032350, 149472.67411175}, {"Venus", 181.97909950, 58517.81538729},
    {"Earth", 100.46457166, 35999.37244981},    {"Mars", -4.55343205, 19140.30268499},
    {"Jupiter", 34.39644051, 3034.74612775},    {"Saturn", 49.95424423, 1222.49362201},
    {"Uranus", 313.23810451, 428.48202785},     {"Neptune", -55.12002969, 218.45945325},
    {"Pluto", 238.92903833, 145.20780515},
};

double meanLongitude(const Elements& e, double jd) {
    double l = std::fmod(e.l0 + e.rate * (jd - 2451545.0) / 36525.0, 360.0);
    return l < 0 ? l + 360.0 : l;
}

// Julian dates (0h UT): the clock's start, this decade, and up to the end of the 32-bit clock.
const double dates[] = {
    2454258.5, // 2007-06-07
    2455000.5, // 2009-06-18
    2460676.5, // 2025-01-01
    2469807.5, // 2050-01-01
    2488069.5, // 2100-01-01
    2503500.5, // 2142-04-01
};

double degreesBetween(core::vector3df a, core::vector3df b) {
    double c = a.normalize().dotProduct(b.normalize());
    return std::acos(std::fmax(-1.0, std::fmin(1.0, c))) * 180.0 / M_PI;
}

} // namespace

TEST_F(ContentTest, PlanetsStandAtTheirMeanLongitudes) {
    for (double jd : dates) {
        animateTo(timerAtJulianDate(jd));
        core::vector3df sun = position("Sun_Volume");
        for (const Elements& planet : planets) {
            core::vector3df p = position(planet.name) - sun;
            EXPECT_NEAR(angleDifference(eclipticLongitude(p), meanLongitude(planet, jd)), 0.0, 1.0)
                << planet.name << " at JD " << jd;
            EXPECT_LT(std::fabs(p.Y), 1e-3 * p.getLength()) << planet.name;
        }
    }
}

TEST_F(ContentTest, PlanetsOrbitCounterClockwiseSeenFromNorth) {
    for (const Elements& planet : planets) {
        animateTo(86400 * 100);
        double before = eclipticLongitude(position(planet.name));
        animateTo(86400 * 101);
        EXPECT_GT(angleDifference(eclipticLongitude(position(planet.name)), before), 0.0)
            << planet.name;
    }
}

// A moon's angle around its parent after a quarter, a half and a whole sidereal period.
TEST_F(ContentTest, MoonsKeepTheirSiderealPeriods) {
    struct Moon {
        const char* name;
        const char* parent;
        double days;
    } const moons[] = {
        {"Moon", "Earth", 27.321661},    {"Phobos", "Mars", 0.31891},
        {"Io", "Jupiter", 1.769138},     {"Callisto", "Jupiter", 16.689018},
        {"Titan", "Saturn", 15.945421},  {"Iapetus", "Saturn", 79.3215},
        {"Oberon", "Uranus", 13.463239}, {"Triton", "Neptune", 5.876854},
        {"Charon", "Pluto", 6.38723},
    };
    const u32 start = 86400 * 3;
    for (const Moon& moon : moons) {
        double period = moon.days * 86400.0;
        animateTo(start);
        core::vector3df first = position(moon.name) - position(moon.parent);
        const double fractions[] = {0.25, 0.5, 1.0};
        const double expected[] = {90.0, 180.0, 0.0};
        for (int i = 0; i < 3; ++i) {
            animateTo(start + static_cast<u32>(std::llround(period * fractions[i])));
            core::vector3df now = position(moon.name) - position(moon.parent);
            EXPECT_NEAR(degreesBetween(first, now), expected[i], 1.0)
                << moon.name << " after " << fractions[i] << " orbit";
        }
    }
}

// Regular moons go round the way their planet turns, Triton against it; seen from the ecliptic
// north that is counter-clockwise except around Uranus and Pluto, whose poles lie south.
TEST_F(ContentTest, MoonsOrbitWithTheirPlanetsSpinExceptTriton) {
    struct Moon {
        const char* name;
        const char* parent;
        bool withSpin;
        bool counterClockwise;
    } const moons[] = {
        {"Moon", "Earth", true, true},     {"Deimos", "Mars", true, true},
        {"Europa", "Jupiter", true, true}, {"Rhea", "Saturn", true, true},
        {"Ariel", "Uranus", true, false},  {"Triton", "Neptune", false, false},
        {"Charon", "Pluto", true, false},
    };
    for (const Moon& moon : moons) {
        animateTo(86400 * 5);
        core::vector3df a = position(moon.name) - position(moon.parent);
        animateTo(86400 * 5 + 600);
        core::vector3df b = position(moon.name) - position(moon.parent);
        // The scene is left-handed: a x b points away from the side the turn looks
        // counter-clockwise from, so the turn's pole is -(a x b).
        core::vector3df orbitPole = -a.crossProduct(b);
        core::vector3df parentPole = spinPole(moon.parent, 86400 * 5, 3600);
        EXPECT_EQ(orbitPole.dotProduct(parentPole) > 0, moon.withSpin) << moon.name;
        EXPECT_EQ(orbitPole.Y > 0, moon.counterClockwise) << moon.name;
    }
}
