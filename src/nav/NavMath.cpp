// Direction and easing helpers.
#include "nav/NavMath.h"

#include <algorithm>
#include <cmath>

double smoothStep(double fraction) {
    const double u = std::clamp(fraction, 0.0, 1.0);
    return u * u * (3.0 - 2.0 * u);
}

double angleBetween(const Vec3d& a, const Vec3d& b) {
    const double lengths = a.getLength() * b.getLength();
    if (lengths <= 0.0)
        return 0.0;
    // atan2 keeps small angles exact, where acos of a dot product loses them.
    return std::atan2(a.crossProduct(b).getLength(), a.dotProduct(b));
}

Vec3d perpendicularTo(const Vec3d& v) {
    const Vec3d axis = std::fabs(v.Y) < 0.9 ? Vec3d(0, 1, 0) : Vec3d(1, 0, 0);
    return v.crossProduct(axis).normalize();
}

Vec3d slerpDirection(const Vec3d& from, const Vec3d& to, double fraction) {
    const double angle = angleBetween(from, to);
    if (angle < 1e-12)
        return to;
    Vec3d axis = from.crossProduct(to);
    if (axis.getLength() < 1e-12)
        axis = perpendicularTo(from);
    axis.normalize();
    // Rodrigues' rotation of `from` about the axis by the fraction of the angle.
    const double a = angle * fraction;
    return from * std::cos(a) + axis.crossProduct(from) * std::sin(a) +
           axis * (axis.dotProduct(from) * (1.0 - std::cos(a)));
}

Vec3d limitAngleTo(const Vec3d& from, const Vec3d& toward, double maxAngle) {
    const double angle = angleBetween(from, toward);
    if (angle <= maxAngle)
        return from;
    return slerpDirection(from, toward, 1.0 - maxAngle / angle);
}
