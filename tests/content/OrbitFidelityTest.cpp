// The scene against the real solar system: each planet's direction from the Sun is its true
// heliocentric direction on any date of the clock, its distance follows the true distance, and
// the moons keep their periods and senses.
#include "base/AppContext.h"
#include "clock/Ephemeris.h"
#include "clock/PathWorker.h"
#include "clock/SimClock.h"
#include "content/ContentFixture.h"
#include "map/GameMap.h"
#include "map/GameObject.h"
#include "motion/OrbitAnimator.h"
#include "viewer/OrbitLines.h"
#include "viewer/OrbitSampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace irr;

namespace {

struct Planet {
    const char* name;
    double sceneRadius;  // scene orbit radius
    double meanDistance; // AU, where the planet sits on that radius
} const planets[] = {
    {"Mercury", 150, 0.38709927},  {"Venus", 250, 0.72333566},     {"Earth", 400, 1.00000261},
    {"Mars", 600, 1.52371034},     {"Jupiter", 1200, 5.202887},    {"Saturn", 1800, 9.53667594},
    {"Uranus", 2400, 19.18916464}, {"Neptune", 3000, 30.06992276}, {"Pluto", 3700, 39.48211675},
};

// UT moments from 3000 BC to AD 3000, the calendar switch among them.
const double dates[] = {625307.5, 1538443.5, 2299160.5, 2451545.0, 2461391.5, 2817151.5};

double degreesBetween(core::vector3df a, core::vector3df b) {
    double c = a.normalize().dotProduct(b.normalize());
    return std::acos(std::fmax(-1.0, std::fmin(1.0, c))) * 180.0 / M_PI;
}

std::string carrierOf(const char* body) {
    return std::string(body) + "_Carrier";
}

core::vector3df sceneDirection(const Vec3d& ecliptic) {
    return toFloat(eclipticToScene(ecliptic));
}

} // namespace

TEST_F(ContentTest, PlanetsStandInTheirTrueDirectionsAtScaledDistances) {
    for (double jd : dates) {
        animateTo(jd);
        const double tt = simulationClock().jdTt();
        core::vector3df sun = position("Sun_Volume");
        for (const Planet& planet : planets) {
            EphemerisBody body;
            ASSERT_TRUE(findEphemerisBody(planet.name, body));
            Vec3d truth = ephemerisPosition(body, tt);
            // The orbit is the carrier's: Pluto's ephemeris gives its system's barycentre, which
            // Pluto's body circles opposite Charon.
            core::vector3df p = position(carrierOf(planet.name).c_str()) - sun;
            EXPECT_LT(degreesBetween(p, sceneDirection(truth)), 0.05)
                << planet.name << " at " << jd;
            EXPECT_NEAR(p.getLength() / planet.sceneRadius, truth.getLength() / planet.meanDistance,
                        1e-4)
                << planet.name << " at " << jd;
        }
    }
}

TEST_F(ContentTest, MoonStandsInItsTrueDirectionFromEarth) {
    for (double jd : dates) {
        animateTo(jd);
        Vec3d truth = ephemerisPosition(EphemerisBody::moon, simulationClock().jdTt());
        core::vector3df p = position("Moon") - position("Earth");
        EXPECT_LT(degreesBetween(p, sceneDirection(truth)), 0.05) << jd;
        EXPECT_NEAR(p.getLength() / 62.0, truth.getLength() / 384400.0, 1e-4) << jd;
    }
}

// After one sidereal period every moon is back where it was; a quarter period on, it has gone
// about a quarter of the way round (more or less by its eccentricity and perturbations).
TEST_F(ContentTest, MoonsKeepTheirSiderealPeriods) {
    struct Moon {
        const char* name;
        const char* parent;
        double days;
        double fullTurnTolerance;
    } const moons[] = {
        {"Moon", "Earth", 27.321661, 3.0},    {"Phobos", "Mars", 0.31891, 1.0},
        {"Io", "Jupiter", 1.769138, 1.0},     {"Callisto", "Jupiter", 16.689018, 1.0},
        {"Titan", "Saturn", 15.945421, 1.0},  {"Iapetus", "Saturn", 79.3215, 1.0},
        {"Oberon", "Uranus", 13.463239, 1.0}, {"Triton", "Neptune", 5.876854, 1.0},
        {"Charon", "Pluto", 6.38723, 1.0},
    };
    const double start = 2461391.5;
    for (const Moon& moon : moons) {
        animateTo(start);
        core::vector3df first = position(moon.name) - position(moon.parent);
        animateTo(start + moon.days / 4.0);
        core::vector3df quarter = position(moon.name) - position(moon.parent);
        animateTo(start + moon.days);
        core::vector3df full = position(moon.name) - position(moon.parent);
        EXPECT_NEAR(degreesBetween(first, quarter), 90.0, 20.0) << moon.name;
        EXPECT_LT(degreesBetween(first, full), moon.fullTurnTolerance) << moon.name;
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
        {"Moon", "Earth", true, true},       {"Deimos", "Mars", true, true},
        {"Europa", "Jupiter", true, true},   {"Rhea", "Saturn", true, true},
        {"Ariel", "Uranus", true, false},    {"Oberon", "Uranus", true, false},
        {"Triton", "Neptune", false, false}, {"Charon", "Pluto", true, false},
    };
    const double jd = 2461391.5;
    for (const Moon& moon : moons) {
        animateTo(jd);
        core::vector3df a = position(moon.name) - position(moon.parent);
        animateTo(jd + 0.01);
        core::vector3df b = position(moon.name) - position(moon.parent);
        // The scene is left-handed: a x b points away from the side the turn looks
        // counter-clockwise from, so the turn's pole is -(a x b).
        core::vector3df orbitPole = -a.crossProduct(b);
        core::vector3df parentPole = spinPole(moon.parent, jd, 0.05);
        EXPECT_EQ(orbitPole.dotProduct(parentPole) > 0, moon.withSpin) << moon.name;
        EXPECT_EQ(orbitPole.Y > 0, moon.counterClockwise) << moon.name;
    }
}

TEST_F(ContentTest, RunningBackwardsOrJumpingGivesTheSameScene) {
    // The same moment reached forwards, backwards and by a jump puts every body in one place.
    const char* names[] = {"Earth", "Moon", "Io", "Saturn_Rings", "Asteroid_Belt"};
    const double target = 2461391.75;
    std::vector<core::vector3df> reached[3];
    const double approaches[3][2] = {
        {target - 30, target}, {target + 400, target}, {target, target}};
    for (int a = 0; a < 3; ++a) {
        for (double jd : approaches[a])
            animateTo(jd);
        for (const char* name : names) {
            if (!node(name))
                continue;
            reached[a].push_back(position(name));
            reached[a].push_back(direction(name, core::vector3df(1, 0, 0)));
        }
    }
    ASSERT_GE(reached[0].size(), 8u);
    for (int a = 1; a < 3; ++a)
        for (size_t i = 0; i < reached[0].size(); ++i)
            EXPECT_LT(reached[a][i].getDistanceFrom(reached[0][i]), 1e-3) << a << " " << i;
}

TEST_F(ContentTest, EveryBodySitsOnItsOrbitLine) {
    const PathsGrownAtOnce grown; // this test checks the grown paths themselves
    for (double jd : {625307.5, 2461391.5, 2817151.5}) {
        animateTo(jd);
        const double tt = simulationClock().jdTt();
        int checked = 0;
        for (s32 i = 0; i < appContext.map->getObjectCount(); ++i) {
            scene::ISceneNode* carrier = appContext.map->getObject(i)->node;
            const OrbitAnimator* orbit = orbitAnimatorOf(carrier);
            if (!orbit)
                continue;
            OrbitShape shape;
            ASSERT_TRUE(orbitLineShape(orbit->source, tt, shape)) << carrier->getName();
            const core::vector3df origin = carrier->getParent()->getAbsolutePosition();
            OrbitPlacement placement{Vec3d(origin.X, origin.Y, origin.Z),
                                     orbit->source.sceneRadius / orbit->source.meanDistance,
                                     orbit->source.solarScale};
            std::vector<Vec3d> line;
            const core::vector3df p = carrier->getAbsolutePosition();
            const Vec3d body(p.X, p.Y, p.Z);
            // Seen from 50 units away, half a pixel at 600 rows is 0.04 units.
            sampleOrbit(shape, placement, body + Vec3d(0, 50, 0), 0.9 / 600, line);
            double nearest = 1e300;
            for (size_t k = 1; k < line.size(); ++k) {
                const Vec3d ab = line[k] - line[k - 1];
                double t = (body - line[k - 1]).dotProduct(ab) / ab.dotProduct(ab);
                t = std::fmax(0.0, std::fmin(1.0, t));
                nearest = std::fmin(nearest, (line[k - 1] + ab * t - body).getLength());
            }
            EXPECT_LT(nearest, 0.05 + 1e-4 * orbit->source.sceneRadius)
                << appContext.map->getObject(i)->name.c_str() << " at " << jd;
            ++checked;
        }
        EXPECT_GE(checked, 30);
    }
}
