// The central line of a solar eclipse on the WGS 84 ellipsoid, turned with the Earth by the
// same axes that turn the scene's globe.
#include "events/CentralLine.h"

#include "clock/DeltaT.h"
#include "clock/Rotation.h"
#include "events/MoonShadow.h"

#include <cmath>

namespace {

constexpr double earthTurnRadiansPerSecond = 7.2921150e-5;
constexpr double polarOverEquatorial = 1.0 - 1.0 / 298.257223563;
constexpr double radToDeg = 180.0 / M_PI;

BodyAxes earthAxesAt(double jdTt) {
    RotationModel earth;
    earth.earth = true;
    return bodyAxes(earth, jdTt, universalOfTerrestrial(jdTt));
}

// Where the line `from + s along` (Earth radii) first meets the ellipsoid coming from the
// Sun's side, in the frame in which the ellipsoid is (x, y, z / polarOverEquatorial) = unit.
bool sunwardHit(const Vec3d& from, const Vec3d& along, const BodyAxes& axes, Vec3d& hit) {
    const Vec3d eastward = axes.pole.crossProduct(axes.meridian);
    const auto squash = [&](const Vec3d& v) {
        return Vec3d(v.dotProduct(axes.meridian), v.dotProduct(eastward),
                     v.dotProduct(axes.pole) / polarOverEquatorial);
    };
    const Vec3d p = squash(from), d = squash(along);
    const double a = d.dotProduct(d), b = 2 * p.dotProduct(d), c = p.dotProduct(p) - 1;
    const double disc = b * b - 4 * a * c;
    if (disc < 0)
        return false;
    hit = from + along * ((-b + std::sqrt(disc)) / (2 * a));
    return true;
}

GroundSpot spotOf(const Vec3d& hit, const BodyAxes& axes) {
    const Vec3d eastward = axes.pole.crossProduct(axes.meridian);
    const double x = hit.dotProduct(axes.meridian), y = hit.dotProduct(eastward);
    const double z = hit.dotProduct(axes.pole);
    const double flat = polarOverEquatorial * polarOverEquatorial;
    return {std::atan2(z, std::hypot(x, y) * flat) * radToDeg, std::atan2(y, x) * radToDeg};
}

// The ellipsoid's outward normal at a point on it.
Vec3d groundNormal(const Vec3d& hit, const BodyAxes& axes) {
    const double flat = polarOverEquatorial * polarOverEquatorial;
    const double up = hit.dotProduct(axes.pole);
    Vec3d n = hit + axes.pole * (up / flat - up);
    n.normalize();
    return n;
}

Vec3d acrossPlane(const Vec3d& v, const Vec3d& z) {
    return v - z * v.dotProduct(z);
}

Vec3d axisPoint(const MoonShadow& s) {
    return s.east * s.x + s.north * s.y;
}

} // namespace

CentralFacts centralFactsAt(double jdTt) {
    const SunMoonWindow window(jdTt);
    const BodyAxes axes = earthAxesAt(jdTt);
    const MoonShadow s = moonShadowAt(window, jdTt, axes.pole);
    CentralFacts facts;
    Vec3d hit;
    if (!sunwardHit(axisPoint(s), s.z, axes, hit))
        return facts;
    facts.onEarth = true;
    facts.spot = spotOf(hit, axes);
    // The shadow's speed over the ground there: the axis's own motion less the ground's turning,
    // both as seen across the axis.
    const double step = 10.0; // seconds
    const Vec3d axisVelocity = (axisPoint(moonShadowAt(window, jdTt + step / 86400.0, axes.pole)) -
                                axisPoint(moonShadowAt(window, jdTt - step / 86400.0, axes.pole))) /
                               (2 * step);
    const Vec3d groundVelocity = axes.pole.crossProduct(hit) * earthTurnRadiansPerSecond;
    const Vec3d relative = acrossPlane(axisVelocity - groundVelocity, s.z);
    const double umbra = std::fabs(s.l2 - hit.dotProduct(s.z) * s.tanF2);
    facts.durationSeconds = 2 * umbra / relative.getLength();
    // Across the path on the ground: the ground direction that the plane sees along the motion,
    // turned a right angle about the ground's normal, and how much of it the plane sees across.
    Vec3d along = relative;
    along.normalize();
    const Vec3d normal = groundNormal(hit, axes);
    const Vec3d groundAlong = along - s.z * (along.dotProduct(normal) / s.z.dotProduct(normal));
    Vec3d groundAcross = normal.crossProduct(groundAlong);
    groundAcross.normalize();
    const double seen =
        std::fabs(acrossPlane(groundAcross, s.z).dotProduct(s.z.crossProduct(along)));
    facts.pathWidthKm = 2 * umbra / seen * earthRadiusKm;
    return facts;
}

std::vector<GroundSpot> centralLineOf(double greatestTt, int count) {
    std::vector<GroundSpot> line;
    const SunMoonWindow window(greatestTt);
    const BodyAxes axesAtGreatest = earthAxesAt(greatestTt);
    if (axisOnEarth(moonShadowAt(window, greatestTt, axesAtGreatest.pole)) >= 1 || count < 2)
        return line;
    const CentralSpan span = centralSpanAround(window, axesAtGreatest.pole, greatestTt);
    for (int i = 0; i < count; ++i) {
        // A hair inside the ends, where the axis only grazes the limb.
        const double t =
            span.first + (span.last - span.first) * (1e-4 + i * (1 - 2e-4) / (count - 1));
        const BodyAxes axes = earthAxesAt(t);
        const MoonShadow s = moonShadowAt(window, t, axes.pole);
        Vec3d hit;
        if (sunwardHit(axisPoint(s), s.z, axes, hit))
            line.push_back(spotOf(hit, axes));
    }
    return line;
}
