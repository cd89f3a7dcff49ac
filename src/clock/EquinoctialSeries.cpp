// Equinoctial elements from periodic terms and the place on their ellipse.
#include "clock/EquinoctialSeries.h"

#include <cmath>

EquinoctialElements sumEquinoctial(const std::vector<SeriesTerm>& terms, int moon,
                                   const std::vector<double>& angles) {
    EquinoctialElements e;
    for (const SeriesTerm& t : terms) {
        if (t.moon != moon || t.part > inclinationPart)
            continue;
        double argument = t.phase;
        for (int k = 0; k < t.count; ++k)
            argument += t.factor[k] * angles[t.angle[k]];
        const double c = t.amplitude * std::cos(argument), sn = t.amplitude * std::sin(argument);
        switch (t.part) {
        case meanMotionPart:
            e.n += c;
            break;
        case longitudePart:
            e.lambda += sn;
            break;
        case eccentricityPart:
            e.k += c;
            e.h += sn;
            break;
        default:
            e.q += c;
            e.p += sn;
        }
    }
    return e;
}

Vec3d equinoctialPlace(const EquinoctialElements& e, double a) {
    double F = e.lambda; // the eccentric longitude, from F - k sin F + h cos F = lambda
    for (int step = 0; step < 20; ++step) {
        const double f = F - e.k * std::sin(F) + e.h * std::cos(F) - e.lambda;
        const double next = F - f / (1.0 - e.k * std::cos(F) - e.h * std::sin(F));
        if (std::fabs(next - F) < 1e-14) {
            F = next;
            break;
        }
        F = next;
    }
    const double beta = 1.0 / (1.0 + std::sqrt(std::fmax(0.0, 1.0 - e.k * e.k - e.h * e.h)));
    const double x1 =
        a * ((1.0 - beta * e.h * e.h) * std::cos(F) + e.h * e.k * beta * std::sin(F) - e.k);
    const double y1 =
        a * ((1.0 - beta * e.k * e.k) * std::sin(F) + e.h * e.k * beta * std::cos(F) - e.h);
    const double tilt = 2.0 * std::sqrt(std::fmax(0.0, 1.0 - e.p * e.p - e.q * e.q));
    return Vec3d((1.0 - 2.0 * e.p * e.p) * x1 + 2.0 * e.p * e.q * y1,
                 2.0 * e.p * e.q * x1 + (1.0 - 2.0 * e.q * e.q) * y1, tilt * (e.q * y1 - e.p * x1));
}
