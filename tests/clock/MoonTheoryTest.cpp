// The hand-over between a moon theory and the mean elements: the theory within its years, the
// elements a century beyond, a smooth mix between, and the elements wherever the theory fails.
#include "clock/MoonTheory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A theory that puts its moon at a fixed place (unit: the mean distance), or at no number at all.
class FixedTheory : public MoonTheory {
  public:
    explicit FixedTheory(Vec3d place) : place(place) {}
    int moonIndex(const char*) const override { return 0; }
    Vec3d position(int, double) const override { return place; }
    double firstJd() const override { return 2400000.5; }
    double lastJd() const override { return 2500000.5; }
    Vec3d place;
};

KeplerElements circle() {
    KeplerElements k;
    k.a = 1000.0;
    k.n = 0.0; // stands still at +x
    return k;
}

} // namespace

TEST(MoonTheoryTest, TheoryInsideElementsBeyondASmoothMixBetween) {
    const FixedTheory theory(Vec3d(0, 1, 0));
    const KeplerElements mean = circle();
    struct Case {
        double jd;
        double theoryShare; // of the theory's place in the result
    } const cases[] = {
        {2450000.5, 1.0},
        {theory.firstJd(), 1.0},
        {theory.lastJd() + moonTheoryBlendDays / 2, 0.5},
        {theory.firstJd() - moonTheoryBlendDays / 2, 0.5},
        {theory.lastJd() + moonTheoryBlendDays, 0.0},
        {theory.firstJd() - 3 * moonTheoryBlendDays, 0.0},
    };
    for (const Case& c : cases) {
        const Vec3d p = blendedMoonPosition(theory, 0, mean, c.jd);
        EXPECT_NEAR(p.Y, 1000.0 * c.theoryShare, 1e-6) << c.jd;
        EXPECT_NEAR(p.X, 1000.0 * (1.0 - c.theoryShare), 1e-6) << c.jd;
    }
    // The mix's weight starts and ends with zero slope: a day into the hand-over it has moved by
    // far less than a day's share of a straight line.
    const double dayIn = blendedMoonPosition(theory, 0, mean, theory.lastJd() + 1.0).X;
    EXPECT_LT(dayIn, 1000.0 / moonTheoryBlendDays / 100.0);
}

TEST(MoonTheoryTest, ATheoryWithoutANumberLeavesTheElements) {
    const FixedTheory theory(Vec3d(std::numeric_limits<double>::quiet_NaN(), 0, 0));
    const Vec3d p = blendedMoonPosition(theory, 0, circle(), 2450000.5);
    EXPECT_NEAR(p.X, 1000.0, 1e-9);
    EXPECT_NEAR(p.Y, 0.0, 1e-9);
}
