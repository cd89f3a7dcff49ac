// The three angles of the ecliptic's precession and the turn they make.
#include "clock/EclipticPrecession.h"

#include <cmath>

namespace {

constexpr double arcsecond = degToRad / 3600.0;

// Turn about the z axis (counter-clockwise seen from +z).
Vec3d turnZ(const Vec3d& v, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    return Vec3d(c * v.X - s * v.Y, s * v.X + c * v.Y, v.Z);
}

Vec3d turnX(const Vec3d& v, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    return Vec3d(v.X, c * v.Y - s * v.Z, s * v.Y + c * v.Z);
}

struct PrecessionAngles {
    double eta, node, p; // radians
};

PrecessionAngles anglesTo2000(double jdTt) {
    // Meeus's T is the starting epoch's centuries from J2000, t the span to the final one.
    const double T = (jdTt - 2451545.0) / 36525.0, t = -T;
    PrecessionAngles a;
    a.eta = ((47.0029 - 0.03302 * T + 0.000060 * T * T) * t + (-0.03302 + 0.000598 * T) * t * t +
             0.000060 * t * t * t) *
            arcsecond;
    a.node = 174.876384 * degToRad +
             (3289.4789 * T + 0.60622 * T * T - (869.8089 + 0.50491 * T) * t + 0.03536 * t * t) *
                 arcsecond;
    a.p = ((5029.0966 + 2.22226 * T - 0.000042 * T * T) * t + (1.11113 - 0.000042 * T) * t * t -
           0.000006 * t * t * t) *
          arcsecond;
    return a;
}

} // namespace

Vec3d eclipticOfDateToJ2000(const Vec3d& v, double jdTt) {
    const PrecessionAngles a = anglesTo2000(jdTt);
    // The node of the final ecliptic on the first to the x axis, tilt by eta, then on by the node
    // and the general precession p.
    return turnZ(turnX(turnZ(v, -a.node), -a.eta), a.node + a.p);
}

Vec3d eclipticJ2000ToDate(const Vec3d& v, double jdTt) {
    const PrecessionAngles a = anglesTo2000(jdTt);
    return turnZ(turnX(turnZ(v, -(a.node + a.p)), a.eta), a.node);
}
