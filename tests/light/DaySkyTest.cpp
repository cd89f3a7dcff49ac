// The sky's colour from the Sun's height: the clear day's shape, twilight, eclipses and airless
// bodies.
#include "light/DaySky.h"

#include <gtest/gtest.h>

// A clear sky at noon is bluest overhead, brightens towards the horizon and most round the Sun.
TEST(DaySky, ClearNoonSkyIsBlueOverheadAndBrightestRoundTheSun) {
    const SkyLight zenith = earthSkyLight(60.0, 90.0, 30.0, 1.0);
    const SkyLight horizon = earthSkyLight(60.0, 2.0, 100.0, 1.0);
    const SkyLight nearSun = earthSkyLight(60.0, 50.0, 10.0, 1.0);
    const SkyLight awayFromSun = earthSkyLight(60.0, 50.0, 120.0, 1.0);
    EXPECT_GT(horizon.luminance, zenith.luminance);
    EXPECT_GT(nearSun.luminance, 2.0 * awayFromSun.luminance);
    // Some thousands of candela a square metre overhead, as a clear day's zenith measures.
    EXPECT_GT(zenith.luminance, 2000.0);
    EXPECT_LT(zenith.luminance, 20000.0);
    const SkyShade shade = skyShade(SkyAir::earth, 60.0, 90.0, 30.0, 1.0);
    EXPECT_GT(shade.blue, shade.red + 0.1f);
    EXPECT_FLOAT_EQ(shade.cover, 1.0f);
}

TEST(DaySky, SkyDimsThroughTwilightAndInTotalityAndIsAbsentWithoutAir) {
    const struct {
        const char* what;
        SkyAir air;
        double sunAltitude, sunlitShare;
        bool starsShow; // the cover is small enough for the stars
    } cases[] = {
        {"sunset", SkyAir::earth, 0.0, 1.0, false},
        {"early civil twilight", SkyAir::earth, -2.0, 1.0, false},
        {"astronomical night", SkyAir::earth, -18.0, 1.0, true},
        {"totality at noon", SkyAir::earth, 60.0, 0.0, true},
        {"the Moon by day", SkyAir::none, 60.0, 1.0, true},
        {"Mars by day", SkyAir::mars, 40.0, 1.0, false},
    };
    for (const auto& c : cases) {
        const SkyShade shade = skyShade(c.air, c.sunAltitude, 45.0, 90.0, c.sunlitShare);
        if (c.starsShow)
            EXPECT_LT(shade.cover, 0.05f) << c.what;
        else
            EXPECT_GT(shade.cover, 0.3f) << c.what;
    }
    // Twilight dims by orders of magnitude; a partial eclipse by the part hidden.
    EXPECT_LT(earthSkyLight(-6.0, 45.0, 90.0, 1.0).luminance,
              0.01 * earthSkyLight(0.0, 45.0, 90.0, 1.0).luminance);
    EXPECT_NEAR(earthSkyLight(30.0, 45.0, 90.0, 0.25).luminance,
                0.25 * earthSkyLight(30.0, 45.0, 90.0, 1.0).luminance, 1e-9);
    EXPECT_EQ(skyAirOf("Earth"), SkyAir::earth);
    EXPECT_EQ(skyAirOf("Mars"), SkyAir::mars);
    EXPECT_EQ(skyAirOf("Moon"), SkyAir::none);
    // Mars's sky is tinted towards red, not blue.
    const SkyShade mars = skyShade(SkyAir::mars, 40.0, 45.0, 90.0, 1.0);
    EXPECT_GT(mars.red, mars.blue);
}
