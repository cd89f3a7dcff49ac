// The facts panel's lines for a place: altitude and azimuth now, and the day's rise, transit and
// set in the place's local time, or what does not happen.
#include "place/PlaceFacts.h"
#include "place/CurrentPlace.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

TEST(PlaceFacts, GiveTheSkyOfThePlaceInItsLocalTime) {
    // 2024-06-21 12:00 UT: the Sun high over Paris (PyEphem: altitude 64.53, azimuth 183.96;
    // rises 05:46:37, transits 13:52:35, sets 21:58:32 summer time); on Svalbard it stays up
    // all day and in McMurdo, where it is already June 22, it stays down (transits 12:57:55 and
    // 12:55:38 local time).
    const double noon = 2460483.0;
    chooseRememberedPlace("Europe/Paris", "config.dat");
    std::vector<std::string> lines = placeFactLines("Sun", noon);
    ASSERT_EQ(6u, lines.size());
    double altitude = 0.0, refracted = 0.0, azimuth = 0.0;
    ASSERT_EQ(2, sscanf(lines[0].c_str(), "Altitude %lf deg, %lf refracted", &altitude, &refracted))
        << lines[0];
    ASSERT_EQ(1, sscanf(lines[1].c_str(), "Azimuth %lf deg", &azimuth)) << lines[1];
    EXPECT_NEAR(64.527, altitude, 0.01);
    EXPECT_NEAR(64.527 + 0.0077, refracted, 0.01);
    EXPECT_NEAR(183.956, azimuth, 0.01);
    EXPECT_EQ("Rises 05:47, transits 13:53, sets 21:59", lines[2]);
    // Its centre at -6 and -12 degrees, no air (PyEphem: 05:04:24, 22:40:45, 04:03:36,
    // 23:41:32); it never sinks to -18 degrees on that night.
    EXPECT_EQ("Civil dawn 05:04, dusk 22:41", lines[3]);
    EXPECT_EQ("Nautical dawn 04:04, dusk 23:42", lines[4]);
    EXPECT_EQ("Astronomical dawn none, dusk none", lines[5]);
    EXPECT_EQ(3u, placeFactLines("Moon", noon).size());
    chooseRememberedPlace("Arctic/Longyearbyen", "config.dat");
    EXPECT_EQ("Does not rise, transits 12:58, does not set", placeFactLines("Sun", noon).at(2));
    chooseRememberedPlace("Antarctica/McMurdo", "config.dat");
    EXPECT_EQ("Does not rise, transits 12:56, does not set", placeFactLines("Sun", noon).at(2));
    // Nothing for a body the sky has no theory for, or standing on another body.
    EXPECT_TRUE(placeFactLines("Io", noon).empty());
    chooseRememberedPlace("Mars:4.5,137.4", "config.dat");
    EXPECT_TRUE(placeFactLines("Sun", noon).empty());
    clearPlace();
    EXPECT_TRUE(placeFactLines("Sun", noon).empty());
}

} // namespace
