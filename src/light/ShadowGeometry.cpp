// Disc overlap, the penumbra cone test and the receiver's shading values.
#include "light/ShadowGeometry.h"

#include "clock/EarthShadow.h"
#include "clock/Frames.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double pi = 3.14159265358979323846;

double clampUnit(double x) {
    return std::max(-1.0, std::min(1.0, x));
}

// Angle between two vectors, accurate for small angles (where acos of the dot is not).
double angleBetween(const Vec3d& a, const Vec3d& b) {
    return std::atan2(a.crossProduct(b).getLength(), a.dotProduct(b));
}

// The Earth with its air casts the shadow the eclipse predictions give it, so that the drawn umbra
// covers the Moon as far as the listed magnitude says.
double effectiveRadius(const Caster& caster) {
    return caster.atmosphere ? earthShadowCasterKm : caster.ball.radius;
}

} // namespace

double uncoveredSunFraction(double a, double b, double d) {
    if (!(a > 0.0))
        return 1.0;
    if (!(b > 0.0) || d >= a + b)
        return 1.0;
    if (d <= std::fabs(a - b))
        return b >= a ? 0.0 : 1.0 - (b * b) / (a * a);
    // The lens where the two discs overlap.
    const double ca = clampUnit((d * d + a * a - b * b) / (2.0 * d * a));
    const double cb = clampUnit((d * d + b * b - a * a) / (2.0 * d * b));
    const double k = (-d + a + b) * (d + a - b) * (d - a + b) * (d + a + b);
    const double lens =
        a * a * std::acos(ca) + b * b * std::acos(cb) - 0.5 * std::sqrt(std::max(0.0, k));
    return std::max(0.0, 1.0 - lens / (pi * a * a));
}

double sunlightAt(const Vec3d& point, const Ball& sun, const Ball& caster) {
    const Vec3d toSun = sun.centre - point, toCaster = caster.centre - point;
    const double sunDistance = toSun.getLength(), casterDistance = toCaster.getLength();
    if (casterDistance <= caster.radius)
        return 0.0;
    if (casterDistance >= sunDistance)
        return 1.0;
    return uncoveredSunFraction(std::asin(std::min(1.0, sun.radius / sunDistance)),
                                std::asin(caster.radius / casterDistance),
                                angleBetween(toSun, toCaster));
}

bool shadowMayReach(const Ball& sun, const Ball& caster, const Ball& receiver) {
    Vec3d axis = caster.centre - sun.centre;
    const double sunToCaster = axis.getLength();
    if (!(sunToCaster > 0.0))
        return false;
    axis /= sunToCaster;
    const Vec3d offset = receiver.centre - caster.centre;
    const double behind = offset.dotProduct(axis);
    if (behind <= -receiver.radius)
        return false;
    // The penumbra cone widens by (Sun's radius + caster's) per Sun-to-caster distance; a tenth
    // more keeps the test on the safe side.
    const double penumbra =
        caster.radius + std::max(0.0, behind) * (sun.radius + caster.radius) / sunToCaster;
    const double aside = (offset - axis * behind).getLength();
    return aside < 1.1 * (penumbra + receiver.radius);
}

ReceiverShading receiverShading(const Ball& sun, const Ball& receiver,
                                const std::vector<Caster>& casters) {
    ReceiverShading shading;
    const Vec3d toSun = sun.centre - receiver.centre;
    const double sunDistance = toSun.getLength();
    if (!(sunDistance > 0.0) || !(receiver.radius > 0.0))
        return shading;
    shading.sunDirection = eclipticToScene(toSun / sunDistance);
    shading.sunAngularRadius = std::asin(std::min(1.0, sun.radius / sunDistance));
    for (const Caster& caster : casters) {
        if (shading.casterCount == maxShadowCasters)
            break;
        const Ball widened{caster.ball.centre, effectiveRadius(caster)};
        if (!(widened.radius > 0.0) || !shadowMayReach(sun, widened, receiver))
            continue;
        const int k = shading.casterCount++;
        shading.casterCentre[k] =
            eclipticToScene(caster.ball.centre - receiver.centre) / receiver.radius;
        shading.casterRadius[k] = widened.radius / receiver.radius;
        shading.reddened[k] = caster.atmosphere;
    }
    return shading;
}
