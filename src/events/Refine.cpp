// Root and minimum refinement for the event finder.
#include "events/Refine.h"

#include <cmath>

double findCrossing(const TimeFunction& f, double a, double b, double fa, double fb,
                    double tolerance) {
    int side = 0;
    for (int i = 0; i < 100 && b - a > tolerance; ++i) {
        double c = (a * fb - b * fa) / (fb - fa);
        if (!(c > a && c < b))
            c = 0.5 * (a + b);
        const double fc = f(c);
        if ((fc < 0) == (fa < 0)) {
            a = c;
            fa = fc;
            if (side == -1)
                fb *= 0.5;
            side = -1;
        } else {
            b = c;
            fb = fc;
            if (side == 1)
                fa *= 0.5;
            side = 1;
        }
        if (fc == 0.0)
            return c;
    }
    return std::fabs(fa) < std::fabs(fb) ? a : b;
}

double findMinimum(const TimeFunction& f, double a, double b, double tolerance) {
    const double golden = 0.3819660112501051;
    double x = a + golden * (b - a), w = x, v = x;
    double fx = f(x), fw = fx, fv = fx;
    double d = 0.0, e = 0.0;
    for (int i = 0; i < 100; ++i) {
        const double m = 0.5 * (a + b);
        const double tol = tolerance * 0.5;
        if (std::fabs(x - m) <= 2 * tol - 0.5 * (b - a))
            break;
        bool parabolic = false;
        if (std::fabs(e) > tol) {
            double r = (x - w) * (fx - fv), q = (x - v) * (fx - fw);
            double p = (x - v) * q - (x - w) * r;
            q = 2 * (q - r);
            if (q > 0)
                p = -p;
            q = std::fabs(q);
            if (std::fabs(p) < std::fabs(0.5 * q * e) && p > q * (a - x) && p < q * (b - x)) {
                e = d;
                d = p / q;
                parabolic = true;
            }
        }
        if (!parabolic) {
            e = (x < m ? b : a) - x;
            d = golden * e;
        }
        const double u = x + (std::fabs(d) >= tol ? d : (d > 0 ? tol : -tol));
        const double fu = f(u);
        if (fu <= fx) {
            (u < x ? b : a) = x;
            v = w, fv = fw, w = x, fw = fx, x = u, fx = fu;
        } else {
            (u < x ? a : b) = u;
            if (fu <= fw || w == x) {
                v = w, fv = fw, w = u, fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u, fv = fu;
            }
        }
    }
    return x;
}
