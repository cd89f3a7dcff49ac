// The flight to a body as a function of real time: its length, its path, its turn rate and where
// it ends.
#include "nav/FlightPath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double degree = 1.0 / degreesPerRadian;

struct FlightCase {
    const char* what;
    Vec3d startOffset;
    Vec3d startLook;
    double endDistance;
    Vec3d sunDirection;
    double minSeconds, maxSeconds; // expected length
    bool turnsInFirst40Percent;    // false where the 90-degree limit needs longer
};

Vec3d unit(double x, double y, double z) {
    return Vec3d(x, y, z).normalize();
}

const FlightCase flightCases[] = {
    // Looking at the body, the Sun behind the camera: only the distance changes.
    {"short hop", Vec3d(0, 0, -30), unit(0, 0, 1), 25, unit(0, 0, -1), 1.0, 1.1, true},
    {"tenfold closer", Vec3d(0, 0, -50), unit(0, 0, 1), 5, unit(0, 0, -1), 2.0, 2.1, true},
    {"Neptune to Mercury", Vec3d(2900, 100, -600), unit(0.2, -0.1, 1), 24.7, unit(-1, 0, 0.1), 3.0,
     4.0, true},
    {"whole scene to Deimos", Vec3d(6000, 0, 0), unit(-1, 0, 0), 1.5, unit(-1, 0, 0), 4.0, 4.0,
     true},
    {"body behind the camera", Vec3d(0, 0, -200), unit(0, 0, -1), 25, unit(0, 0, -1), 1.0, 4.0,
     false},
    {"Sun on the far side", Vec3d(0, 0, -200), unit(0, 0, 1), 25, unit(0, 0, 1), 1.0, 4.0, true},
    {"body at the side, Sun beyond it", Vec3d(300, 0, 0), unit(0, 0, 1), 25, unit(1, 0, 0), 1.0,
     4.0, true},
    {"to the Sun", Vec3d(-866, 500, 0), unit(1, 0, 0), 250, Vec3d(0, 0, 0), 1.0, 4.0, true},
    {"from the body's centre", Vec3d(0, 0, 0), unit(0, 0, 1), 12, unit(0, 1, 0), 1.0, 4.0, true},
};

class FlightPathTest : public testing::TestWithParam<FlightCase> {};

FlightPlan planOf(const FlightCase& c) {
    FlightRequest request;
    request.startOffset = c.startOffset;
    request.startLook = c.startLook;
    request.endDistance = c.endDistance;
    request.sunDirection = c.sunDirection;
    return planFlight(request);
}

} // namespace

TEST_P(FlightPathTest, StartsWhereTheCameraIsAndEndsCentredOnTheLitSide) {
    const FlightCase& c = GetParam();
    const FlightPlan plan = planOf(c);
    const FlightPose start = flightPose(plan, 0.0);
    if (c.startOffset.getLength() > 0.0) {
        EXPECT_LT(start.offset.getDistanceFrom(c.startOffset), 1e-6 * c.startOffset.getLength());
    }
    EXPECT_LT(angleBetween(start.look, c.startLook), 1e-9);

    const FlightPose end = flightPose(plan, plan.duration);
    EXPECT_NEAR(end.offset.getLength(), c.endDistance, 1e-9 * c.endDistance);
    EXPECT_LT(angleBetween(end.look, -end.offset), 1e-9) << "the body is centred";
    if (c.sunDirection.getLength() > 0.5) {
        EXPECT_LE(angleBetween(end.offset, c.sunDirection), 45.0 * degree + 1e-9)
            << "the Sun is at most 45 degrees behind the camera";
    }
    // After the end the pose holds.
    EXPECT_LT(flightPose(plan, plan.duration + 5.0).offset.getDistanceFrom(end.offset), 1e-9);
}

TEST_P(FlightPathTest, TakesOneToFourSecondsAndMovesTheDistanceLogarithmically) {
    const FlightCase& c = GetParam();
    const FlightPlan plan = planOf(c);
    EXPECT_GE(plan.duration, c.minSeconds);
    EXPECT_LE(plan.duration, c.maxSeconds);
    // Halfway in time the distance is the geometric mean of both ends, and it never overshoots.
    const double middle = flightPose(plan, plan.duration / 2).offset.getLength();
    EXPECT_NEAR(middle, std::sqrt(plan.startDistance * plan.endDistance), 1e-6 * middle);
    double previous = plan.startDistance;
    const bool closer = plan.endDistance < plan.startDistance;
    for (int i = 1; i <= 100; ++i) {
        const double distance = flightPose(plan, plan.duration * i / 100).offset.getLength();
        EXPECT_TRUE(closer ? distance <= previous + 1e-9 : distance >= previous - 1e-9) << i;
        previous = distance;
    }
}

TEST_P(FlightPathTest, TheViewNeverTurnsFasterThan90DegreesASecond) {
    const FlightCase& c = GetParam();
    const FlightPlan plan = planOf(c);
    EXPECT_LE(flightTurnRate(plan), maxTurnDegreesPerSecond * 1.001);
    if (c.turnsInFirst40Percent) {
        EXPECT_LE(plan.turnDuration, 0.4 * plan.duration + 1e-9);
    }
    // From the end of the turn on, the body stays centred.
    for (int i = 0; i <= 20; ++i) {
        const double t = plan.turnDuration + (plan.duration - plan.turnDuration) * i / 20;
        const FlightPose pose = flightPose(plan, t);
        EXPECT_LT(angleBetween(pose.look, -pose.offset), 1e-6) << t;
    }
}

INSTANTIATE_TEST_SUITE_P(Flights, FlightPathTest, testing::ValuesIn(flightCases),
                         [](const testing::TestParamInfo<FlightCase>& info) {
                             std::string name = info.param.what;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST(FlightPlan, LongerForLargerDistanceRatios) {
    FlightRequest request;
    request.startLook = Vec3d(0, 0, 1);
    request.startOffset = Vec3d(0, 0, -100);
    request.sunDirection = Vec3d(0, 0, -1);
    double previous = 0.0;
    for (double endDistance : {90.0, 30.0, 10.0, 1.0}) {
        request.endDistance = endDistance;
        const double duration = planFlight(request).duration;
        EXPECT_GT(duration, previous) << endDistance;
        previous = duration;
    }
}

TEST(FlightPlan, FixedEndDirectionIgnoresTheSun) {
    FlightRequest request;
    request.startOffset = Vec3d(0, 0, -100);
    request.startLook = Vec3d(0, 0, 1);
    request.endDistance = 1000;
    request.sunDirection = Vec3d(0, 0, 1);
    request.fixedEndDirection = true;
    request.endDirection = Vec3d(-1, 1, 0);
    const FlightPlan plan = planFlight(request);
    const FlightPose end = flightPose(plan, plan.duration);
    EXPECT_LT(angleBetween(end.offset, Vec3d(-1, 1, 0)), 1e-9);
}
