// The hand-over between a moon theory and the mean elements.
#include "clock/MoonTheory.h"

#include <cmath>

namespace {

// Weight of the theory: 1 inside its years, 0 a blend length beyond, and between them a smooth
// step whose slope is zero at both ends, so that the hand-over adds no sudden change of speed.
double theoryWeight(const MoonTheory& theory, double jdTt) {
    const double outside = std::fmax(theory.firstJd() - jdTt, jdTt - theory.lastJd());
    if (!(outside > 0.0))
        return 1.0;
    if (outside >= moonTheoryBlendDays)
        return 0.0;
    const double x = 1.0 - outside / moonTheoryBlendDays;
    return x * x * (3.0 - 2.0 * x);
}

} // namespace

Vec3d blendedMoonPosition(const MoonTheory& theory, int moon, const KeplerElements& mean,
                          double jdTt) {
    const double w = theoryWeight(theory, jdTt);
    if (w <= 0.0)
        return keplerPosition(mean, jdTt);
    const Vec3d own = theory.position(moon, jdTt) * mean.a;
    // Coefficients that read as numbers can still overflow; the mean elements then stand in.
    if (!std::isfinite(own.X + own.Y + own.Z))
        return keplerPosition(mean, jdTt);
    if (w >= 1.0)
        return own;
    return own * w + keplerPosition(mean, jdTt) * (1.0 - w);
}
