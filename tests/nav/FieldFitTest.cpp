// The key that fits the field of view to the selected body, and the up the views take.
#include "nav/FieldFit.h"
#include "nav/BodyCatalog.h"
#include "nav/CameraRig.h"
#include "nav/NavFixture.h"
#include "nav/NavState.h"
#include "nav/ViewUp.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace irr;

namespace {

class FieldFitTest : public NavTest {};

} // namespace

TEST(FieldToFit, ABodySpansAThirdOfTheField) {
    const struct {
        double radius, distance, degrees;
    } cases[] = {
        {1737.4, 384400.0, 1.5537}, // the Moon from the Earth: half a degree across
        {1.0, 100.0, 3.4378},       {1.0, 1.0, 90.0}, // at or inside the body: the widest field
        {0.0, 10.0, 90.0},          {NAN, 10.0, 90.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.degrees, fieldToFit(c.radius, c.distance), 1e-3) << c.radius;
}

TEST_F(FieldFitTest, FTurnsTheFreeCameraToTheSelectedBodyAndFitsTheField) {
    place(core::vector3df(-200, 40, 0), core::vector3df(0, 0, 0));
    const double before = fieldOfViewDegrees();
    pressKey(KEY_KEY_F);
    EXPECT_FALSE(nav.hint.empty()) << "nothing selected: a hint, no zoom";
    EXPECT_EQ(before, fieldOfViewDegrees());
    const int earth = bodyIndex("Earth");
    nav.selected = earth;
    pressKey(KEY_KEY_F);
    framesFor(16);
    EXPECT_LT(offCentre("Earth"), 1.0f);
    const double distance =
        bodyCentre(bodies()[earth])
            .getDistanceFrom(toVec3d(cameraRig.viewerCamera->getAbsolutePosition()));
    const double spanned = 2.0 * std::asin(bodyRadius(bodies()[earth]) / distance) * 180.0 / M_PI;
    EXPECT_NEAR(1.0 / 3.0, spanned / fieldOfViewDegrees(), 0.01);
}

TEST(ViewUp, CelestialNorthFromInsideTheEclipticsOtherwiseOrOnTheToggle) {
    resetViewUp();
    const Vec3d ecliptic(0, 1, 0), along(1, 0, 0);
    const Vec3d celestial = viewUpFor(along, true);
    // The pole of the equator stands 23.44 degrees from the ecliptic's, towards +Z in the
    // scene (ecliptic longitude 90 degrees).
    EXPECT_NEAR(23.4393, std::acos(celestial.dotProduct(ecliptic)) * 180.0 / M_PI, 1e-3);
    EXPECT_GT(celestial.Z, 0.0);
    EXPECT_EQ(ecliptic, viewUpFor(along, false));
    EXPECT_EQ(ecliptic, viewUpFor(celestial * 5.0, true)) << "looking at the pole itself";
    toggleEclipticUp();
    EXPECT_EQ(ecliptic, viewUpFor(along, true));
    resetViewUp();
}
