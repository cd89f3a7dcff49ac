// The true layout on the real content: the places it puts the Sun, the Moon and the planets, seen
// from the Earth's centre, against PyEphem's (tests/data/viewer/pyephem_true_layout.py) from
// -2000 to 3000, the Moon's apparent size, and Saturn's rings' opening towards the Earth,
// including the edge-on passage of 2025.
#include "clock/DeltaT.h"
#include "clock/Frames.h"
#include "content/ContentFixture.h"
#include "events/ReferenceTable.h"
#include "events/SkyFacts.h"
#include "events/SunMoonWindow.h"
#include "map/GameObject.h"
#include "motion/OrbitAnimator.h"
#include "motion/WorldLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

// Heliocentric ecliptic J2000 place in AU of a node in the true layout (scene Y is ecliptic z).
Vec3d trueAu(irr::scene::ISceneNode* node, double jdTt) {
    const Vec3d p = layoutPositionOf(node, jdTt) * (kmPerTrueUnit / kmPerAu);
    return Vec3d(p.X, p.Z, p.Y);
}

const char* nodeName(const std::string& body) {
    return body == "Sun" ? "Sun_Volume" : body.c_str();
}

// The place seen from the Earth's centre at jdTt with the light time taken off, as PyEphem's
// astrometric places are.
SkyFacts seenFromEarth(irr::scene::ISceneNode* body, irr::scene::ISceneNode* earth, double jdTt,
                       double radiusKm) {
    const Vec3d from = trueAu(earth, jdTt);
    double lightDays = 0.0;
    SkyFacts facts;
    for (int i = 0; i < 3; ++i) {
        facts = skyFactsOf(trueAu(body, jdTt - lightDays), from, radiusKm);
        lightDays = facts.lightSeconds / 86400.0;
    }
    return facts;
}

std::vector<TableRow> pyephemRows(const std::vector<double>& moments) {
    std::ostringstream command;
    command.precision(12);
    command << "/usr/bin/python3 '" ORBIVANE_TEST_DATA "/viewer/pyephem_true_layout.py'";
    for (double jd : moments)
        command << ' ' << jd;
    return commandOutputTable(command.str());
}

double separationArcsec(const Vec3d& a, const Vec3d& b) {
    return std::atan2(a.crossProduct(b).getLength(), a.dotProduct(b)) * 180.0 / M_PI * 3600.0;
}

// How far the line from the Sun's centre through the Moon's passes from the Earth's centre, km.
double axisOffsetKm(const Vec3d& earth, const Vec3d& moonFromEarth) {
    const Vec3d axis = Vec3d(earth + moonFromEarth).normalize();
    return (earth - axis * earth.dotProduct(axis)).getLength();
}

class TrueLayoutTest : public ContentTest {
  protected:
    void SetUp() override { setWorldLayout(1.0, Vec3d(0, 0, 0)); }
    void TearDown() override { resetWorldLayout(); }
};

} // namespace

// Where both sides hold: PyEphem's Moon and ours part company by a hundredth of a degree a few
// centuries from now and by tenths before the year 1000 (the Moon is checked 1900-2026); at -3000
// every planet is a hundredth of a degree off in the same direction, which is PyEphem's precession
// to J2000 over five thousand years.
TEST_F(TrueLayoutTest, PlacesSeenFromTheEarthAgreeWithPyEphemFromMinus2000To3000) {
    // -1975, 1, 1000, 1900, 2000, 2025-03-23, 2026-12-21, 2500, 2999 (TT).
    const std::vector<double> moments = {1000000.5, 1721424.5,  2086308.5, 2415020.5, 2451545.0,
                                         2460758.5, 2461396.25, 2634166.5, 2816788.5};
    const std::vector<TableRow> rows = pyephemRows(moments);
    ASSERT_EQ(moments.size() * 9, rows.size()) << "PyEphem (python3-ephem) did not answer";
    for (const TableRow& row : rows) {
        const double jdTt = std::stod(row[1]);
        if (row[0] == "Moon" && (jdTt < 2415020.5 || jdTt > 2461396.25))
            continue;
        const SkyFacts f = seenFromEarth(node(nodeName(row[0])), node("Earth"), jdTt, 0.0);
        const double dec = std::stod(row[3]);
        const double raDegrees = std::remainder(f.raHours - std::stod(row[2]), 24.0) * 15.0;
        const std::string where = row[0] + " at JD " + row[1];
        EXPECT_NEAR(0.0, raDegrees * std::cos(dec * M_PI / 180.0), 0.01) << where;
        EXPECT_NEAR(dec, f.decDegrees, 0.01) << where;
        EXPECT_NEAR(1.0, f.earthDistanceAu / std::stod(row[4]), 2e-4) << where;
    }
}

TEST_F(TrueLayoutTest, TheMoonIsHalfADegreeAcrossAsPyEphemHasIt) {
    const std::vector<double> moments = {2461396.25, 2460758.5, 2451545.0};
    for (const TableRow& row : pyephemRows(moments)) {
        if (row[0] != "Moon")
            continue;
        const SkyFacts f = seenFromEarth(node("Moon"), node("Earth"), std::stod(row[1]),
                                         object("Moon")->trueRadiusKm);
        EXPECT_NEAR(1.0, f.diameterArcsec / std::stod(row[5]), 0.01) << "JD " << row[1];
    }
}

TEST_F(TrueLayoutTest, SaturnsRingsOpenTowardsTheEarthAsPyEphemHasIt) {
    // 2009-09-04 and 2025-03-23 (edge-on), 2017-10-16 (widest), 2026-12-21, 2032-06-01.
    const std::vector<double> moments = {2455078.5, 2460758.5, 2458042.5, 2461396.25, 2463019.5};
    for (const TableRow& row : pyephemRows(moments)) {
        if (row[0] != "Saturn")
            continue;
        const double jdTt = std::stod(row[1]);
        double jdUt = jdTt;
        for (int i = 0; i < 3; ++i)
            jdUt = jdTt - deltaTSeconds(jdUt) / 86400.0;
        animateTo(jdUt);
        // The ring plane's north normal (the meshes carry north on local -Y), scene axes.
        const irr::core::vector3df north = direction("Saturn_Rings", {0, -1, 0});
        const Vec3d toEarth =
            layoutPositionOf(node("Earth"), jdTt) - layoutPositionOf(node("Saturn"), jdTt);
        const double opening =
            std::asin(toVec3d(north).dotProduct(Vec3d(toEarth).normalize())) * 180.0 / M_PI;
        EXPECT_NEAR(std::stod(row[6]), opening, 0.1) << "JD " << row[1];
    }
}

TEST_F(TrueLayoutTest, TheScenesMoonAndShadowAxisAreTheEventFindersOwn) {
    // Ten moments from -2999 to 3000; among them the greatest moments (TT) of five ancient solar
    // eclipses of the canon, where the drawn umbra's axis must fall where the finder puts it.
    const std::vector<double> moments = {625673.5,     1042557.5312, 1506158.1647, 1671145.1130,
                                         1708058.4540, 1942914.9682, 2086307.5,    2299255.5,
                                         2451545.0,    2816787.5};
    for (double jdTt : moments) {
        const Vec3d earthKm = layoutPositionOf(node("Earth"), jdTt) * kmPerTrueUnit;
        const Vec3d moonKm = layoutPositionOf(node("Moon"), jdTt) * kmPerTrueUnit - earthKm;
        const SunMoonWindow finder(jdTt);
        // Scene axes to the ecliptic frame: scene Y is ecliptic z.
        const Vec3d sceneMoon(moonKm.X, moonKm.Z, moonKm.Y),
            sceneEarth(earthKm.X, earthKm.Z, earthKm.Y);
        const double arcsec = separationArcsec(sceneMoon, finder.moon(jdTt));
        EXPECT_LT(arcsec, 2.0) << "JD " << jdTt;
        // The shadow's axis runs from the Sun through the Moon: it passes the Earth's centre
        // where the finder has it.
        EXPECT_NEAR(axisOffsetKm(sceneEarth, sceneMoon),
                    axisOffsetKm(finder.earth(jdTt), finder.moon(jdTt)), 20.0)
            << "JD " << jdTt;
    }
}
