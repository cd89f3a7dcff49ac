// The distances and speeds the navigating camera keeps to.
#include "nav/CameraLimits.h"

#include <gtest/gtest.h>

TEST(CameraLimits, GoToEndsAtFiveRadiiAndTenTimesCloserWhenThereButNeverPastTheClosest) {
    struct Case {
        double radius;
        bool alreadyThere;
        double followDistance;
        double closest;
        double expected;
    } cases[] = {
        {8.0, false, 0.0, 9.6, 40.0},   // first go-to: 5 radii
        {8.0, true, 400.0, 9.6, 40.0},  // zoomed out to 400, G: ten times closer
        {8.0, true, 40.0, 9.6, 9.6},    // ten times closer would be inside: the closest
        {8.0, true, 9.6, 9.6, 9.6},     // already at the closest
        {0.3, false, 100.0, 0.36, 1.5}, // a small moon
        {0.3, false, 100.0, 2.4, 2.4},  // its map too coarse for 5 radii: the closest
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(goToDistance(c.radius, c.alreadyThere, c.followDistance, c.closest),
                         c.expected)
            << c.radius << " " << c.followDistance;
    EXPECT_TRUE(atClosestDistance(9.6, 9.6));
    EXPECT_FALSE(atClosestDistance(9.7, 9.6));
}

// Jupiter (radius 26, a map 512 texels round) at 1.2 radii showed its map magnified some 25 times,
// a blur with the texel grid showing; Phobos's (radius 0.33) left it cut open by the near plane.
TEST(CameraLimits, TheClosestDistanceKeepsTheMapSharpAndTheSurfaceWhole) {
    const double focal = 413.0; // 600 pixels high, 72 degrees
    struct Case {
        double radius, texels, focal, expected;
    } cases[] = {
        {26.0, 0.0, focal, 31.2},                             // no map: 1.2 radii
        {26.0, 512.0, focal, 26.0 * (1 + 1.6894242)},         // a texel spans 3 pixels
        {26.0, 512.0, 2 * focal, 26.0 * (1 + 2 * 1.6894242)}, // a window twice as high
        {5.0, 1024.0, focal, 5.0 * (1 + 1.6894242 / 2)},      // a finer map comes closer
        {5.0, 1e6, focal, 6.0},                               // a very fine one: the margin
        {0.33, 128.0, focal, 0.33 * 5.0}, // Phobos's coarse map: no farther than 5 radii
    };
    for (const Case& c : cases)
        EXPECT_NEAR(closestDistance(c.radius, c.texels, c.focal), c.expected, 1e-3 * c.radius)
            << c.radius << " " << c.texels << " " << c.focal;
    // Seen from there, a texel in the middle of the view spans the allowed pixels.
    const double closest = closestDistance(26.0, 512.0, focal);
    const double texel = 2 * 3.14159265358979 * 26.0 / 512.0;
    EXPECT_NEAR(focal * texel / (closest - 26.0), sharpTexelPixels, 1e-9);
    // The near plane stays well short of the nearest surface, and at the engine's usual 1 where
    // none is near.
    struct Near {
        double surface, expected;
    } nears[] = {{0.066, 0.033}, {1.0, 0.5}, {44.0, 1.0}, {1e-6, 0.002}, {-3.0, 0.002}};
    for (const Near& n : nears)
        EXPECT_DOUBLE_EQ(nearPlaneFor(n.surface), n.expected) << n.surface;
}

TEST(CameraLimits, WheelZoomsInEvenRatioStepsWithinTheLimits) {
    struct Case {
        double distance;
        int notches;
        double expected;
    } cases[] = {
        {100.0, 1, 80.0},
        {100.0, -1, 125.0},
        {100.0, 3, 51.2},
        {100.0, 0, 100.0},
        {13.0, 2, 12.0} /* held at the nearest */,
        {990.0, -1, 1000.0} /* held at the farthest */,
        {5.0, -1, 12.0} /* below: raised */,
    };
    for (const Case& c : cases)
        EXPECT_NEAR(zoomedDistance(c.distance, c.notches, 12.0, 1000.0), c.expected, 1e-9)
            << c.distance << " " << c.notches;
    // Zooming in and out again comes back to the same distance.
    EXPECT_NEAR(zoomedDistance(zoomedDistance(100.0, 4, 12.0, 1000.0), -4, 12.0, 1000.0), 100.0,
                1e-9);
}

TEST(CameraLimits, FarthestAlongStaysInsideTheScene) {
    const Vec3d sun(0, 0, 0);
    EXPECT_NEAR(farthestAlong(Vec3d(3000, 0, 0), Vec3d(1, 0, 0), sun, 7000), 4000, 1e-9);
    EXPECT_NEAR(farthestAlong(Vec3d(3000, 0, 0), Vec3d(-1, 0, 0), sun, 7000), 10000, 1e-9);
    EXPECT_NEAR(farthestAlong(Vec3d(0, 0, 0), Vec3d(0, 1, 0), sun, 7000), 7000, 1e-9);
    EXPECT_EQ(farthestAlong(Vec3d(8000, 0, 0), Vec3d(1, 0, 0), sun, 7000), 0.0);
}

TEST(CameraLimits, FreeFlightIsFastInEmptySpaceAndSlowNearABody) {
    EXPECT_DOUBLE_EQ(freeFlightSpeed(400.0, 1.0), 100.0);
    EXPECT_DOUBLE_EQ(freeFlightSpeed(4.0, 1.0), 1.0);
    EXPECT_DOUBLE_EQ(freeFlightSpeed(4.0, 10.0), 10.0); // the C key's multiplier
    EXPECT_GT(freeFlightSpeed(0.0, 1.0), 0.0);          // never stuck at a surface
    EXPECT_GT(freeFlightSpeed(-5.0, 1.0), 0.0);
}

TEST(CameraLimits, TheCameraNeverEntersABodyNorLeavesTheScene) {
    const std::vector<BodySphere> bodies = {{Vec3d(0, 0, 0), 50.0}, {Vec3d(400, 0, 0), 8.0}};
    const Vec3d sun(0, 0, 0);
    struct Case {
        Vec3d point;
        Vec3d expected;
    } cases[] = {
        {Vec3d(10, 0, 0), Vec3d(52.5, 0, 0)},   // inside the Sun: out along the same line
        {Vec3d(405, 0, 0), Vec3d(408.4, 0, 0)}, // inside the planet
        {Vec3d(200, 0, 0), Vec3d(200, 0, 0)},   // empty space: unchanged
        {Vec3d(0, 9000, 0), Vec3d(0, 7000, 0)}, // beyond the scene: back to its edge
    };
    for (const Case& c : cases) {
        const Vec3d kept = keepOutsideBodies(c.point, bodies, sun);
        EXPECT_LT(kept.getDistanceFrom(c.expected), 1e-9) << c.point.X << "," << c.point.Y;
    }
    EXPECT_NEAR(nearestSurfaceDistance(Vec3d(300, 0, 0), bodies), 92.0, 1e-9);
}
