// Light as it travels, on the real content: from the Earth's centre the true layout draws Jupiter
// and Saturn at PyEphem's astrometric places (tests/data/viewer/pyephem_true_layout.py), and a
// Galilean moon's shadow falls onto Jupiter at the time the event finder gives its start, not
// half an hour earlier.
#include "motion/LightTime.h"
#include "clock/DeltaT.h"
#include "clock/Frames.h"
#include "content/ContentFixture.h"
#include "events/ReferenceTable.h"
#include "events/SkyFacts.h"
#include "light/BodyLighting.h"
#include "light/BodyRadii.h"
#include "motion/SpinAnimator.h"
#include "motion/WorldLayout.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

// Jupiter's equatorial radius (IAU WGCCRE 2015): the shadow reaches the disc at the equator.
constexpr double jupiterEquatorKm = 71492.0;

double utOfTt(double jdTt) {
    double jdUt = jdTt;
    for (int i = 0; i < 3; ++i)
        jdUt = jdTt - deltaTSeconds(jdUt) / 86400.0;
    return jdUt;
}

// The ecliptic vector of a scene vector (the scene's Y is the ecliptic's z).
Vec3d ecliptic(const irr::core::vector3df& v) {
    return Vec3d(v.X, v.Z, v.Y);
}

// Where the line from the Sun through the Moon's centre meets the Earth (WGS 84), as geodetic
// latitude and east longitude in degrees, from the shading the Earth's shader takes.
struct GroundPoint {
    double latitude = NAN, longitude = NAN;
};

GroundPoint umbraAxisOnTheEarth(irr::scene::ISceneNode* earth, double jdTt, double jdUt) {
    const SpinAnimator* spin = nullptr;
    for (irr::scene::ISceneNodeAnimator* a : earth->getAnimators())
        if (!spin)
            spin = dynamic_cast<const SpinAnimator*>(a);
    const ReceiverShading s = litBodyShading("Earth", jdTt);
    if (!spin || s.casterCount < 1)
        return {};
    const BodyAxes axes = bodyAxes(spin->model, jdTt, jdUt);
    const Vec3d east = axes.pole.crossProduct(axes.meridian);
    const double radius = trueRadiusKm("Earth");
    auto fixed = [&](const Vec3d& scene) {
        const Vec3d e(scene.X, scene.Z, scene.Y);
        return Vec3d(e.dotProduct(axes.meridian), e.dotProduct(east), e.dotProduct(axes.pole));
    };
    const Vec3d from = fixed(s.casterCentre[0] * radius), along = fixed(-s.sunDirection);
    // The ellipsoid scaled to a unit sphere: |from' + t along'| = 1, the nearer root.
    const double a = 6378.137, b = a * (1.0 - 1.0 / 298.257223563);
    const Vec3d p0(from.X / a, from.Y / a, from.Z / b), d(along.X / a, along.Y / a, along.Z / b);
    const double qa = d.dotProduct(d), qb = 2.0 * p0.dotProduct(d), qc = p0.dotProduct(p0) - 1.0;
    const double disc = qb * qb - 4.0 * qa * qc;
    if (disc < 0.0)
        return {};
    const Vec3d hit = from + along * ((-qb - std::sqrt(disc)) / (2.0 * qa));
    const double flat = (b / a) * (b / a);
    return {std::atan2(hit.Z, std::hypot(hit.X, hit.Y) * flat) * 180.0 / M_PI,
            std::atan2(hit.Y, hit.X) * 180.0 / M_PI};
}

class LightTimeTest : public ContentTest {
  protected:
    void SetUp() override {
        setWorldLayout(1.0, Vec3d(0, 0, 0));
        observeLightFrom(node("Earth"));
    }
    void TearDown() override {
        resetLightTime();
        resetWorldLayout();
    }

    // The direction drawn from the Earth's node to a body's, as sky facts.
    SkyFacts drawnFromEarth(const char* name) {
        const Vec3d earth = ecliptic(position("Earth")) * (kmPerTrueUnit / kmPerAu);
        const Vec3d body = ecliptic(position(name)) * (kmPerTrueUnit / kmPerAu);
        return skyFactsOf(body, earth, 0.0);
    }

    // How far the line from the Sun through the moon passes from Jupiter's centre, in
    // equatorial radii: under 1 the moon's shadow falls on Jupiter.
    static double shadowLineMiss(const char* moon, double jdTt) {
        const ReceiverShading s = litBodyShading("Jupiter", jdTt);
        const double radius = trueRadiusKm("Jupiter");
        for (int i = 0; i < s.casterCount; ++i) {
            const Vec3d c = s.casterCentre[i] * (radius / jupiterEquatorKm);
            if (std::fabs(s.casterRadius[i] * radius - trueRadiusKm(moon)) < 1.0)
                return (c - s.sunDirection * c.dotProduct(s.sunDirection)).getLength();
        }
        return 1e9;
    }
};

} // namespace

TEST_F(LightTimeTest, JupiterAndSaturnAreDrawnAtPyEphemsAstrometricPlaces) {
    // 2026-12-21, 2025-03-23, 2000-01-01.5 (TT).
    std::ostringstream command;
    command.precision(12);
    command << "/usr/bin/python3 '" ORBIVANE_TEST_DATA "/viewer/pyephem_true_layout.py'";
    const std::vector<double> moments = {2461396.25, 2460758.5, 2451545.0};
    for (double jd : moments)
        command << ' ' << jd;
    const std::vector<TableRow> rows = commandOutputTable(command.str());
    ASSERT_EQ(moments.size() * 9, rows.size()) << "PyEphem (python3-ephem) did not answer";
    for (const bool on : {true, false}) {
        setLightTimeOn(on);
        double worst = 0.0;
        for (const TableRow& row : rows) {
            if (row[0] != "Jupiter" && row[0] != "Saturn")
                continue;
            animateTo(utOfTt(std::stod(row[1])));
            const SkyFacts f = drawnFromEarth(row[0].c_str());
            const double dec = std::stod(row[3]);
            const double ra = std::remainder(f.raHours - std::stod(row[2]), 24.0) * 15.0;
            const double off = std::hypot(ra * std::cos(dec * M_PI / 180.0), f.decDegrees - dec);
            worst = std::max(worst, off);
            if (on) {
                // A tenth of what the light time itself moves them (0.0026 degrees at most here).
                EXPECT_LT(off, 0.0005) << row[0] << " at JD " << row[1];
            }
        }
        std::cout << (on ? "light time: " : "geometric: ") << worst << " degrees at most\n";
    }
}

// The start of Io's shadow transit of 2027-03-01 as `orbivane --events` gives it (TT): a minute
// before, the shadow has not reached Jupiter; a minute after, it has. Geometric, it fell on the
// disc half an hour earlier.
TEST_F(LightTimeTest, IosShadowReachesJupiterWhenTheEventsSay) {
    TestEngine::captureLog([] { setUpBodyLighting(true); });
    const double start = 2461466.0297222; // 2027-03-01T12:42:48 TT
    const double minute = 1.0 / 1440.0;
    animateTo(utOfTt(start));
    EXPECT_GT(shadowLineMiss("Io", start - minute), 1.0);
    EXPECT_LT(shadowLineMiss("Io", start + minute), 1.0);
    setLightTimeOn(false);
    EXPECT_LT(shadowLineMiss("Io", start - 30 * minute), 1.0);
    setLightTimeOn(true);
    resetBodyLighting();
}

// The total eclipse of 2017-08-21: at greatest eclipse (18:26:40.3 TT, 18:25:31.5 UT) NASA puts
// the axis of the Moon's shadow on the ground at 36.966 N, 87.671 W (Espenak,
// eclipse.gsfc.nasa.gov, SE2017Aug21T). The Moon casts it as it stood 1.3 seconds earlier, 38 km
// back along its path round the Sun: the light time moves the axis that far, onto NASA's point.
TEST_F(LightTimeTest, TheUmbraOf2017FallsOnNasasPointWithTheMoonsLightTime) {
    TestEngine::captureLog([] { setUpBodyLighting(true); });
    const double jdTt = 2457986.5 + (18 * 3600 + 26 * 60 + 40.3) / 86400.0;
    animateTo(utOfTt(jdTt));
    auto kmFromNasa = [](const GroundPoint& p) {
        return std::hypot((p.latitude - 36.966) * 111.0,
                          (p.longitude + 87.671) * 111.3 * std::cos(37.0 * M_PI / 180.0));
    };
    const GroundPoint seen = umbraAxisOnTheEarth(node("Earth"), jdTt, utOfTt(jdTt));
    setLightTimeOn(false);
    const GroundPoint geometric = umbraAxisOnTheEarth(node("Earth"), jdTt, utOfTt(jdTt));
    setLightTimeOn(true);
    const double moved =
        std::hypot((seen.latitude - geometric.latitude) * 111.0,
                   (seen.longitude - geometric.longitude) * 111.3 * std::cos(37.0 * M_PI / 180.0));
    std::cout << "umbra axis " << seen.latitude << ", " << seen.longitude << " ("
              << kmFromNasa(seen) << " km from NASA's); geometric " << geometric.latitude << ", "
              << geometric.longitude << " (" << kmFromNasa(geometric) << " km)\n";
    EXPECT_NEAR(38.0, moved, 6.0);
    EXPECT_LT(kmFromNasa(seen), 10.0);
    EXPECT_GT(kmFromNasa(geometric), 30.0);
    resetBodyLighting();
}
