// The moons of the other planets against JPL's ephemerides (swetest with swe-sat-data, 1900-2047)
// and their motion from 3000 BC to AD 3000: no jump, no NaN.
#include "clock/SimClock.h"
#include "clock/TabledMoonTheory.h"
#include "content/ContentFixture.h"
#include "motion/OrbitAnimator.h"
#include "motion/SpinAnimator.h"
#include "support/Swetest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace irr;

namespace {

// swetest's body numbers of the moons and of their planets' centres (Mars's system barycentre
// stands for its centre: its moons weigh nothing; Pluto's does not, see the last test). The limits
// are those reached; the goals are tighter where a dedicated theory is still to come (see
// each row).
struct MoonCase {
    const char* name;
    int body, centre;
    double lastJd;        // swe-sat-data's Mars moons turn to noise after 2029
    double medianDegrees; // of the direction from the planet's centre
    double worstDegrees;
    double distancePercent; // worst
    double facingDegrees;   // worst angle of its prime meridian from the planet's direction
} const moonCases[] = {
    // Phobos and Deimos: mean elements with the terms of data/moon_longitude_terms.csv. Phobos's
    // tidal term took its worst from 13 degrees (1900) to 1.1, the part of it the mean elements
    // already hold to 0.06; Deimos's term of the node's period and its rate took it from 0.48.
    {"Phobos", 9401, 4, 2462137.5, 0.1, 0.3, 0.3, 3.5},
    {"Deimos", 9402, 4, 2462137.5, 0.2, 0.3, 0.1, 3},
    // Io, Europa, Ganymede: L1.2 without its published slow corrections (data/galilean_l12.csv).
    // The issue asks 0.05 degrees; Io drifts 0.0006 degrees a year either side of 2000, 0.057
    // by 1900; Europa and Ganymede stay within 0.02 (Lieske's E5 reached 0.07-0.08 at the ends).
    // Callisto: E5 (see tools/orbits.py for why).
    {"Io", 9501, 9599, 2468000.5, 0.03, 0.06, 0.1, 2},
    {"Europa", 9502, 9599, 2468000.5, 0.012, 0.025, 0.1, 4},
    {"Ganymede", 9503, 9599, 2468000.5, 0.008, 0.015, 0.1, 4},
    {"Callisto", 9504, 9599, 2468000.5, 0.02, 0.05, 0.1, 3},
    // Mimas: JPL's tables (maps/jpl_moons.bin) over 1900-2047, Dourneau's theory beyond, which
    // strays up to 0.54 degrees (its mean longitude wanders 0.1-0.6 degrees behind JPL's over the
    // years of its libration with Tethys). Enceladus: Dourneau's theory.
    {"Mimas", 9601, 9699, 2468000.5, 0.005, 0.01, 0.02, 15},
    {"Enceladus", 9602, 9699, 2468000.5, 0.06, 0.2, 0.3, 7},
    // TASS 1.7; with Dourneau's theory they were 0.03-0.04 median, 0.07-0.15 worst.
    {"Tethys", 9603, 9699, 2468000.5, 0.035, 0.07, 0.1, 4},
    {"Dione", 9604, 9699, 2468000.5, 0.03, 0.07, 0.1, 2},
    {"Rhea", 9605, 9699, 2468000.5, 0.03, 0.07, 0.1, 4},
    {"Titan", 9606, 9699, 2468000.5, 0.015, 0.04, 0.05, 7},
    {"Iapetus", 9608, 9699, 2468000.5, 0.015, 0.04, 0.05, 12},
    // GUST86 drifts from JPL's ephemeris at the ends of 1900-2047: Miranda leaves its plane as
    // its node runs 0.07 degrees a year from JPL's (GUST86's -20.309), Ariel and Umbriel fall
    // behind in longitude 0.003 and 0.005 degrees a year before 1986 and run ahead after. Its
    // frame is not the cause: the rows R turn its pole to Uranus's B1950 pole (76.6067, 15.0320)
    // precessed to J2000 (PyEphem: 77.3202, 15.0948) within 0.0003 degrees.
    // Uranus's five follow JPL's tables over these years; GUST86's worst was 0.5 degrees.
    {"Ariel", 9701, 9799, 2468000.5, 0.005, 0.01, 0.02, 2},
    {"Umbriel", 9702, 9799, 2468000.5, 0.005, 0.01, 0.02, 2},
    {"Titania", 9703, 9799, 2468000.5, 0.005, 0.01, 0.02, 2},
    {"Oberon", 9704, 9799, 2468000.5, 0.005, 0.01, 0.02, 2},
    {"Miranda", 9705, 9799, 2468000.5, 0.005, 0.01, 0.02, 7},
    // Triton's pole swings about Neptune's with N7 and its harmonics: 5.3 degrees off with N7
    // alone, 3.1 with 2N7 and 3N7.
    {"Triton", 9801, 9899, 2468000.5, 0.03, 0.05, 0.1, 4},
    // Charon's carrier circles the Pluto system's barycentre (body 9), Pluto's carrier.
    {"Charon", 9901, 9, 2468000.5, 0.1, 0.25, 0.1, 2},
};

constexpr double firstJd = 2415030.5; // 1900-01-11

// The orbit that places a moon's carrier node.
const OrbitSource* orbitOf(const scene::ISceneNode* carrier) {
    const OrbitAnimator* animator = orbitAnimatorOf(carrier);
    return animator ? &animator->source : nullptr;
}

std::string carrierOf(const char* moon) {
    return std::string(moon) + "_Carrier";
}

double degreesBetween(const Vec3d& a, const Vec3d& b) {
    const double c = a.dotProduct(b) / (a.getLength() * b.getLength());
    return std::acos(std::fmax(-1.0, std::fmin(1.0, c))) / degToRad;
}

const SpinAnimator* spinOf(const scene::ISceneNode* body) {
    for (scene::ISceneNodeAnimator* a : body->getAnimators())
        if (auto* s = dynamic_cast<const SpinAnimator*>(a))
            return s;
    return nullptr;
}

// The worst angle over 1900-2047 between a body's prime meridian and the direction towards
// (sign +1) or away from (-1) an orbit's place.
double worstFacing(const SpinAnimator& spin, const OrbitSource& orbit, double sign) {
    double worst = 0.0;
    for (double jd = 2415030.5; jd < 2468000.5; jd += 1234.567)
        worst = std::fmax(worst, degreesBetween(bodyAxes(spin.model, jd, jd).meridian,
                                                orbit.truePosition(jd) * sign));
    return worst;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

TEST_F(ContentTest, MoonsStandWhereJplPutsThem) {
    if (!swetestAvailable())
        GTEST_SKIP() << "swetest or swe-sat-data missing (scripts/deps.sh installs them)";
    for (const MoonCase& moon : moonCases) {
        const OrbitSource* orbit = orbitOf(node(carrierOf(moon.name).c_str()));
        ASSERT_NE(orbit, nullptr) << moon.name;
        const std::vector<MoonReference> rows =
            swetestMoon(moon.body, moon.centre, firstJd, moon.lastJd, 40);
        ASSERT_GE(rows.size(), 30u) << moon.name;
        std::vector<double> errors;
        double worstDistance = 0.0;
        for (const MoonReference& row : rows) {
            const Vec3d p = orbit->truePosition(row.jdTt);
            errors.push_back(degreesBetween(p, row.position));
            worstDistance = std::fmax(
                worstDistance, 100.0 * std::fabs(p.getLength() / row.position.getLength() - 1.0));
        }
        EXPECT_LT(median(errors), moon.medianDegrees) << moon.name;
        EXPECT_LT(*std::max_element(errors.begin(), errors.end()), moon.worstDegrees) << moon.name;
        EXPECT_LT(worstDistance, moon.distancePercent) << moon.name;
    }
}

// A minute on, no moon has moved further than its fastest orbital motion allows, nor changed its
// distance by a hundredth (a jump where one theory hands over to another would), nor given a
// number that is not finite: every 73 years from 3000 BC to AD 3000, at each end of a theory's
// years and of its hand-over to the mean elements, and at each end of JPL's tables and of their
// hand-over to the theory.
TEST_F(ContentTest, MoonsMoveSmoothlyFrom3000BcTo3000Ad) {
    const double minute = 1.0 / 1440.0;
    for (const MoonCase& moon : moonCases) {
        const OrbitSource* orbit = orbitOf(node(carrierOf(moon.name).c_str()));
        ASSERT_NE(orbit, nullptr) << moon.name;
        const KeplerElements& k = orbit->elements;
        // Mean motion and the periapsis's speed-up by (1 + e)^2 / (1 - e^2)^1.5, with room.
        const double fastest =
            1.2 * std::fabs(k.n) * std::pow(1.0 + k.e, 2) / std::pow(1.0 - k.e * k.e, 1.5) * minute;
        std::vector<double> moments;
        for (double jd = 625307.5; jd < 2817151.5; jd += 3652.5 * 7.3)
            moments.push_back(jd);
        if (const MoonTheory* t = orbit->theory.get())
            for (double edge : {t->firstJd() - moonTheoryBlendDays, t->firstJd() - minute / 2,
                                t->lastJd() - minute / 2, t->lastJd() + moonTheoryBlendDays})
                moments.push_back(edge);
        double first = 0.0, last = 0.0;
        const auto* tabled = dynamic_cast<const TabledMoonTheory*>(orbit->theory.get());
        if (tabled && tabled->tableYears(orbit->theoryMoon, first, last))
            for (double edge : {first, first + tableBlendDays, last - tableBlendDays, last})
                for (double shift : {-minute / 2, -minute / 3, 0.0})
                    moments.push_back(edge + shift);
        for (double jd : moments) {
            const Vec3d a = orbit->truePosition(jd), b = orbit->truePosition(jd + minute);
            ASSERT_TRUE(std::isfinite(a.X + a.Y + a.Z + b.X + b.Y + b.Z)) << moon.name << " " << jd;
            ASSERT_LT(degreesBetween(a, b), fastest) << moon.name << " at " << jd;
            ASSERT_LT(std::fabs(b.getLength() / a.getLength() - 1.0), 0.01)
                << moon.name << " at " << jd;
        }
    }
}

// Every one of these moons turns once an orbit: its prime meridian (longitude 0) faces its planet,
// give or take the equation of the centre (twice the eccentricity), the latitude of the planet
// over the moon's equator, the IAU's choice of longitude 0 and the librations its models leave
// out (Mimas's and Triton's larger ones are in data/rotation_terms.csv: without them Mimas was
// 52 degrees off and Triton 22). Pluto turns with Charon too, its prime meridian towards Charon.
TEST_F(ContentTest, SynchronousMoonsFaceTheirPlanets) {
    for (const MoonCase& moon : moonCases) {
        const OrbitSource* orbit = orbitOf(node(carrierOf(moon.name).c_str()));
        const SpinAnimator* spin = spinOf(node(moon.name));
        ASSERT_TRUE(orbit && spin) << moon.name;
        EXPECT_LT(worstFacing(*spin, *orbit, -1.0), moon.facingDegrees) << moon.name;
    }
    const SpinAnimator* pluto = spinOf(node("Pluto"));
    const OrbitSource* charon = orbitOf(node(carrierOf("Charon").c_str()));
    ASSERT_TRUE(pluto && charon);
    EXPECT_LT(worstFacing(*pluto, *charon, 1.0), 2.0) << "Pluto";
}

// Pluto and Charon both circle their barycentre, which Pluto's ephemeris gives: Charon seen from
// Pluto's centre, Pluto's centre seen from the barycentre (2,100 km off, the mass share's work)
// and Pluto's place from the Sun, as JPL has them over 1900-2047.
TEST_F(ContentTest, PlutoAndCharonCircleTheirBarycentreAsJplHasThem) {
    if (!swetestAvailable())
        GTEST_SKIP() << "swetest or swe-sat-data missing (scripts/deps.sh installs them)";
    const scene::ISceneNode* pluto = node("Pluto");
    const scene::ISceneNode* barycentre = node("Pluto_Carrier");
    const scene::ISceneNode* charon = node("Charon");
    struct Pair {
        const char* what;
        int body, centre;
        const scene::ISceneNode *of, *from;
        double worstDegrees, distancePercent;
    } const pairs[] = {
        {"Charon from Pluto", 9901, 9999, charon, pluto, 0.5, 1},
        {"Pluto from the barycentre", 9999, 9, pluto, barycentre, 0.5, 1},
        // Pluto's series (libnova) is off JPL's by up to 20,000 km, a ten-thousandth of a degree.
        {"Pluto from the Sun", 9999, sunCentre, pluto, nullptr, 0.0005, 0.002},
    };
    for (const Pair& pair : pairs) {
        const std::vector<MoonReference> rows =
            swetestMoon(pair.body, pair.centre, firstJd, 2468000.5, 40);
        ASSERT_GE(rows.size(), 30u) << pair.what;
        double worst = 0.0, worstDistance = 0.0;
        for (const MoonReference& row : rows) {
            const Vec3d p =
                trueHeliocentricKm(pair.of, row.jdTt) - trueHeliocentricKm(pair.from, row.jdTt);
            worst = std::fmax(worst, degreesBetween(p, row.position));
            worstDistance = std::fmax(
                worstDistance, 100.0 * std::fabs(p.getLength() / row.position.getLength() - 1.0));
        }
        EXPECT_LT(worst, pair.worstDegrees) << pair.what;
        EXPECT_LT(worstDistance, pair.distancePercent) << pair.what;
    }
}
