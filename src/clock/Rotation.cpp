// The IAU rotation model and the Earth's orientation from libnova's precession and sidereal time.
#include "clock/Rotation.h"

#include <libnova/libnova.h>

#include <cmath>
#include <cstdio>

namespace {

// A direction on the equator of date in the J2000 equator.
Vec3d equatorOfDateToJ2000(double raDeg, double decDeg, double jd) {
    ln_equ_posn ofDate{raDeg, decDeg}, j2000;
    ln_get_equ_prec2(&ofDate, jd, 2451545.0, &j2000);
    return equatorialDirection(j2000.ra, j2000.dec);
}

BodyAxes earthAxes(double jdUt) {
    // The mean pole of date and Greenwich, which lies at the mean sidereal time's right ascension
    // on the equator of date; nutation (under 0.005 degrees) is left out.
    const double gmstDeg = ln_get_mean_sidereal_time(jdUt) * 15.0;
    BodyAxes axes;
    axes.pole = equatorialToEcliptic(equatorOfDateToJ2000(0.0, 90.0, jdUt));
    Vec3d greenwich = equatorialToEcliptic(equatorOfDateToJ2000(gmstDeg, 0.0, jdUt));
    // Precession of a pole at declination 90 is ill-conditioned in right ascension only; the
    // meridian is made exactly perpendicular to the pole.
    greenwich -= axes.pole * greenwich.dotProduct(axes.pole);
    axes.meridian = greenwich.normalize();
    return axes;
}

} // namespace

std::string checkRotation(const RotationModel& m) {
    const double values[] = {m.ra0, m.raRate, m.dec0, m.decRate, m.w0, m.wRate, m.wQuadratic};
    for (double v : values)
        if (!std::isfinite(v))
            return "a rotation value that is not a number";
    for (int i = 0; i < m.termCount; ++i) {
        const RotationTerm& t = m.terms[i];
        for (double v : {t.angle, t.rate, t.ra, t.dec, t.w})
            if (!std::isfinite(v))
                return "a rotation term that is not a number";
    }
    if (m.dec0 < -90.0 || m.dec0 > 90.0) {
        char text[64];
        snprintf(text, sizeof(text), "pole declination %g", m.dec0);
        return text;
    }
    return std::string();
}

BodyAxes bodyAxes(const RotationModel& m, double jdTt, double jdUt) {
    if (m.earth)
        return earthAxes(jdUt);
    const double days = jdTt - 2451545.0;
    const double centuries = days / 36525.0;
    double ra = m.ra0 + m.raRate * centuries;
    double dec = m.dec0 + m.decRate * centuries;
    double wTerms = 0.0;
    for (int i = 0; i < m.termCount; ++i) {
        const RotationTerm& t = m.terms[i];
        const double e = std::fmod(t.angle + t.rate * days, 360.0) * degToRad;
        ra += t.ra * std::sin(e);
        dec += t.dec * std::cos(e);
        wTerms += t.w * std::sin(e);
    }
    dec = std::fmax(-90.0, std::fmin(90.0, dec));
    const Vec3d pole = equatorialDirection(ra, dec);
    // W counts along the body's equator from its ascending node on the J2000 equator, which lies
    // 90 degrees east of the pole's right ascension.
    const Vec3d node = equatorialDirection(ra + 90.0, 0.0);
    const Vec3d east = pole.crossProduct(node);
    const double quadratic = std::fmod(m.wQuadratic * centuries * centuries, 360.0);
    const double w = (std::fmod(m.wRate * days, 360.0) + m.w0 + wTerms + quadratic) * degToRad;
    BodyAxes axes;
    axes.pole = equatorialToEcliptic(pole);
    axes.meridian = equatorialToEcliptic(node * std::cos(w) + east * std::sin(w));
    return axes;
}
