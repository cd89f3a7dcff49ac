// The share of the Sun a body in front of it leaves.
#include "nav/SkyDome.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(SkyDome, UncoveredShareOfTheSunFollowsTheDiscsOverlap) {
    const double pi = 3.14159265358979323846;
    const struct {
        const char* what;
        double sun, cover, separation, share;
    } cases[] = {
        {"apart", 1.0, 1.0, 2.5, 1.0},
        {"touching", 1.0, 1.0, 2.0, 1.0},
        {"total, centred", 1.0, 1.05, 0.0, 0.0},
        {"total, off centre", 1.0, 1.05, 0.04, 0.0},
        {"annular, centred", 1.0, 0.9, 0.0, 1.0 - 0.81},
        {"a transit's small disc", 1.0, 0.03, 0.5, 1.0 - 0.0009},
        // Equal discs a radius apart overlap by 2 pi / 3 - sqrt 3 / 2 of a radius squared.
        {"half way", 1.0, 1.0, 1.0, 1.0 - (2.0 * pi / 3.0 - std::sqrt(3.0) / 2.0) / pi},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(uncoveredShare(c.sun, c.cover, c.separation), c.share, 1e-9) << c.what;
}
