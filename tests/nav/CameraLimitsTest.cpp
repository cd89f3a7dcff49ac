// The distances and speeds the navigating camera keeps to.
#include "nav/CameraLimits.h"

#include <gtest/gtest.h>

TEST(CameraLimits, GoToEndsAtFiveRadiiAndTenTimesCloserWhenThereButNotInside) {
    struct Case {
        double radius;
        bool alreadyThere;
        double followDistance;
        double expected;
    } cases[] = {
        {8.0, false, 0.0, 40.0},  // first go-to: 5 radii
        {8.0, true, 400.0, 40.0}, // zoomed out to 400, G: ten times closer
        {8.0, true, 40.0, 9.6},   // at 5 radii, ten times closer would be inside: 1.2 radii
        {8.0, true, 9.6, 9.6},    // already at the closest
        {0.3, false, 100.0, 1.5}, // a small moon
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(goToDistance(c.radius, c.alreadyThere, c.followDistance), c.expected)
            << c.radius << " " << c.followDistance;
    EXPECT_TRUE(atClosestDistance(8.0, 9.6));
    EXPECT_FALSE(atClosestDistance(8.0, 9.7));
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
