// The integrator against exact two-body motion, and the paths under the planets' pull: read
// back where they were stored, handed to the background, and left for two-body motion where the
// integration does not reach.
#include "clock/PerturbedOrbit.h"
#include "clock/PathWorker.h"
#include "clock/PlanetPull.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace {

KeplerElements orbit(double a, double e, double i, double node, double peri, double m) {
    KeplerElements k;
    k.epochJd = 2457400.5;
    k.a = a, k.e = e, k.i = i, k.node = node, k.peri = peri, k.m = m;
    k.n = 0.9856076686 / std::pow(a, 1.5);
    return k;
}

// Ceres' elements of 2016 (Debian's stellarium-data ssystem_minor.ini).
const KeplerElements ceres = orbit(2.7681117, 0.0757544, 10.59166, 80.3218, 72.73324, 181.38133);

Vec3d sunOnly(double, const Vec3d& place) {
    const double r = place.getLength();
    return place * (-sunGm / (r * r * r));
}

} // namespace

TEST(OrbitStepper, FollowsTwoBodyMotionOverManyTurns) {
    // With the Sun's pull alone the steps must reproduce Kepler's ellipse: a round orbit, 67P's
    // and Halley's shapes, forward and backward, the step control taking the perihelia in.
    const struct {
        KeplerElements k;
        double days;
    } cases[] = {
        {ceres, 20 * 1681.0},
        {orbit(3.4634, 0.6410, 7.04, 50.1, 12.8, 10.0), 10 * 2354.0},
        {orbit(17.834, 0.96714, 162.26, 58.42, 111.33, 20.0), 3 * 27500.0},
        {orbit(17.834, 0.96714, 162.26, 58.42, 111.33, 20.0), -3 * 27500.0},
    };
    for (const auto& c : cases) {
        OrbitState state = stateOfElements(c.k);
        state.acceleration = sunOnly(state.jdTt, state.place);
        const double end = c.k.epochJd + c.days;
        double step = c.days > 0 ? 1.0 : -1.0;
        int steps = 0;
        while ((end - state.jdTt) * step > 1e-9 && steps < 100000) {
            if (std::fabs(step) > std::fabs(end - state.jdTt))
                step = end - state.jdTt;
            const StepResult r = takeOrbitStep(state, step, sunOnly);
            if (r.taken)
                state = r.end, ++steps;
            step = std::copysign(std::fmin(std::fabs(r.nextStep), 50.0), step);
        }
        const Vec3d exact = keplerPosition(c.k, end);
        EXPECT_LT((state.place - exact).getLength() / c.k.a, 1e-8) << c.k.e << " " << c.days;
    }
}

TEST(PerturbedOrbit, StoredPathIsReadBackAndEndsInTwoBodyMotion) {
    PerturbedOrbit path(ceres);
    Vec3d stored;
    EXPECT_FALSE(path.storedPlace(ceres.epochJd + 3000.0, stored));
    const Vec3d integrated = path.place(ceres.epochJd + 3000.0);
    ASSERT_TRUE(path.storedPlace(ceres.epochJd + 3000.0, stored));
    EXPECT_EQ(stored, integrated);
    // The epoch's own place is the elements'; eight years on Jupiter has moved Ceres measurably
    // (thousands of km) but far less than a degree.
    EXPECT_LT((path.place(ceres.epochJd) - keplerPosition(ceres, ceres.epochJd)).getLength(),
              1e-12);
    const double apart = (integrated - keplerPosition(ceres, ceres.epochJd + 3000.0)).getLength();
    EXPECT_GT(apart, 1e-5);
    EXPECT_LT(apart, 0.05);
    // Past its reach, or at a moment that is no number, the path is not integrated.
    const double far = ceres.epochJd - PerturbedOrbit::maxReachDays - 1000.0;
    path.extendTo(std::nan(""));
    EXPECT_EQ(path.place(far), keplerPosition(ceres, far));
}

TEST(PathWorker, ShowsTwoBodyPlaceUntilTheBackgroundPathArrives) {
    auto path = std::make_shared<PerturbedOrbit>(ceres);
    const double jd = ceres.epochJd - 4000.0;
    setPathsInBackground(true);
    EXPECT_EQ(placeOnPath(path, jd), keplerPosition(ceres, jd));
    Vec3d stored;
    for (int wait = 0; wait < 600 && !path->storedPlace(jd, stored); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    setPathsInBackground(false);
    ASSERT_TRUE(path->storedPlace(jd, stored));
    EXPECT_EQ(placeOnPath(path, jd), stored);
    PerturbedOrbit atOnce(ceres);
    EXPECT_LT((atOnce.place(jd) - stored).getLength(), 1e-12);
}
