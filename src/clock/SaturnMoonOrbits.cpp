// Each moon's formulas of Meeus's chapter 46, in its order; the numbers are the file's.
#include "clock/SaturnMoonOrbits.h"

#include "clock/Frames.h"

#include <cmath>

namespace {

double sinDeg(double x) {
    return std::sin(x * degToRad);
}
double cosDeg(double x) {
    return std::cos(x * degToRad);
}
double atan2Deg(double y, double x) {
    return std::atan2(y, x) / degToRad;
}

// Mimas, Enceladus and Dione: an eccentric orbit, the equation of the centre as a short series,
// r in the unit of the circle r0.
SaturnOrbit eccentricInner(double L, const double p[2], const double* C, int cCount,
                           const double r[2], double gamma, const double node[2], double t2) {
    const double M = L - (p[0] + p[1] * t2);
    double centre = 0.0;
    for (int k = 0; k < cCount; ++k)
        centre += C[k] * sinDeg((k + 1) * M);
    return {L + centre, gamma, node[0] + node[1] * t2, 1.0 / (1.0 + r[1] * cosDeg(M + centre))};
}

// Rhea, Titan and Iapetus: elements on the ecliptic of B1950 turned into the same quantities
// over Saturn's equator (Meeus's subroutine for the outer moons).
// r comes out in the unit of the orbit's semi-major axis.
SaturnOrbit fromEclipticElements(const DourneauConstants& c, double e, double M, double node,
                                 double i, double lambda1) {
    const double e2 = e * e, e3 = e2 * e, e4 = e3 * e, e5 = e4 * e;
    const double centre = ((2.0 * e - 0.25 * e3 + 0.0520833333 * e5) * sinDeg(M) +
                           (1.25 * e2 - 0.458333333 * e4) * sinDeg(2.0 * M) +
                           (1.083333333 * e3 - 0.671875 * e5) * sinDeg(3.0 * M) +
                           1.072917 * e4 * sinDeg(4.0 * M) + 1.142708 * e5 * sinDeg(5.0 * M)) /
                          degToRad;
    const double r = (1.0 - e2) / (1.0 + e * cosDeg(M + centre));
    const double s1 = sinDeg(c.equator[0]), c1 = cosDeg(c.equator[0]);
    const double g = node - c.equator[1];
    const double a1 = sinDeg(i) * sinDeg(g), a2 = c1 * sinDeg(i) * cosDeg(g) - s1 * cosDeg(i);
    const double gamma = std::asin(std::fmin(1.0, std::sqrt(a1 * a1 + a2 * a2))) / degToRad;
    const double u = atan2Deg(a1, a2);
    const double h = c1 * sinDeg(i) - s1 * cosDeg(i) * cosDeg(g);
    const double psi = atan2Deg(s1 * sinDeg(g), h);
    return {lambda1 + centre + u - g - psi, gamma, c.equator[1] + u, r};
}

SaturnOrbit rhea(const DourneauConstants& c, const SaturnArguments& a) {
    const double t2 = a.t[2];
    const double p1 = c.rheaP1[0] + c.rheaP1[1] * t2;
    const double a1 = c.rheaE[0] * sinDeg(p1) + c.rheaE[1] * sinDeg(a.W[4]);
    const double a2 = c.rheaE[0] * cosDeg(p1) + c.rheaE[1] * cosDeg(a.W[4]);
    const double N = c.rheaN[0] + c.rheaN[1] * t2;
    const double lambda1 = c.rheaLambda[0] + c.rheaLambda[1] * a.t[1] + c.rheaLambda[2] * sinDeg(N);
    const double i = c.rheaI[0] + c.rheaI[1] * cosDeg(N) + c.rheaI[2] * cosDeg(a.W[3]);
    const double node = c.rheaNode[0] + c.rheaNode[1] * sinDeg(N) + c.rheaNode[2] * sinDeg(a.W[3]);
    return fromEclipticElements(c, std::sqrt(a1 * a1 + a2 * a2), lambda1 - atan2Deg(a1, a2), node,
                                i, lambda1);
}

SaturnOrbit titan(const DourneauConstants& c, const SaturnArguments& a) {
    const double* W = a.W;
    const double L = c.titanL[0] + c.titanL[1] * a.t[4] + c.titanL[2] * sinDeg(W[3]);
    const double i1 = c.titanI[0] + c.titanI[1] * cosDeg(W[3]);
    const double node1 = c.titanNode[0] + c.titanNode[1] * sinDeg(W[3]);
    const double a1 = sinDeg(W[7]) * sinDeg(node1 - W[8]);
    const double a2 = cosDeg(W[7]) * sinDeg(i1) - sinDeg(W[7]) * cosDeg(i1) * cosDeg(node1 - W[8]);
    const double g0 = c.titanG0[0], psi = atan2Deg(a1, a2), s = std::sqrt(a1 * a1 + a2 * a2);
    double g = W[4] - node1 - psi, w = W[4];
    for (int k = 0; k < 3; ++k) {
        w = W[4] + c.titanW[0] * (sinDeg(2.0 * g) - sinDeg(2.0 * g0));
        g = w - node1 - psi;
    }
    const double e1 = c.titanE[0] + c.titanE[1] * (cosDeg(2.0 * g) - cosDeg(2.0 * g0));
    const double q = 2.0 * (W[5] - w);
    const double b1 = sinDeg(i1) * sinDeg(node1 - W[8]);
    const double b2 = cosDeg(W[7]) * sinDeg(i1) * cosDeg(node1 - W[8]) - sinDeg(W[7]) * cosDeg(i1);
    const double theta = atan2Deg(b1, b2) + W[8];
    const double e = e1 + c.titanE[2] * e1 * cosDeg(q);
    const double p = w + c.titanP[0] * sinDeg(q);
    const double u = 2.0 * W[5] - 2.0 * theta + psi;
    const double h =
        c.titanH[0] * e1 * e1 * sinDeg(q) + c.titanH[1] * s * s * sinDeg(2.0 * (W[5] - theta));
    const double lambda1 =
        L - c.titanLambda[0] *
                (e1 * sinDeg(W[6]) + c.titanLambda[1] * e1 * e1 * sinDeg(2.0 * W[6]) + h);
    const double i = i1 + c.titanK[0] * s * cosDeg(u);
    const double node = node1 + c.titanK[0] * s * sinDeg(u) / sinDeg(i1);
    return fromEclipticElements(c, e, lambda1 - p, node, i, lambda1);
}

SaturnOrbit iapetus(const DourneauConstants& c, const SaturnArguments& a) {
    const double t7 = a.t[7], t11 = a.t[11], *W = a.W;
    auto linear = [](const double k[2], double t) { return k[0] + k[1] * t; };
    auto cubic = [](const double k[4], double t) {
        return k[0] + t * (k[1] + t * (k[2] + t * k[3]));
    };
    const double L = linear(c.iapetusL, a.t[4]);
    const double w1 = linear(c.iapetusW1, t7), psi = linear(c.iapetusPsi, t7);
    const double theta = linear(c.iapetusTheta, t7), phi = linear(c.iapetusPhi, t7);
    const double bigPhi = linear(c.iapetusBigPhi, t7);
    const double e1 = linear(c.iapetusE1, t11), w0 = linear(c.iapetusW0, t11);
    const double mu = linear(c.iapetusMu, a.t[10]);
    const double i1 = cubic(c.iapetusI1, t11), node1 = cubic(c.iapetusNode1, t11);
    const double l = mu - w0, g = w0 - node1 - psi, g1 = w0 - node1 - phi;
    const double ls = W[5] - w1, gs = w1 - theta, lT = L - W[4], gT = W[4] - bigPhi;
    const double u1 = 2.0 * (l + g - ls - gs), u2 = l + g1 - lT - gT, u3 = l + 2.0 * (g - ls - gs);
    const double u4 = lT + gT - g1, u5 = 2.0 * (ls + gs);
    // The arguments of the periodic terms of e and w, and of lambda, in the chapter's order.
    const double ew[6] = {g1 - gT, u5 - 2.0 * g, u3, l, l + u2, u4};
    const double lam[6] = {u2, u1, ls, 2.0 * ls, u5, u5 + psi};
    const double inc[3] = {u5 + psi, l + g1 + lT + gT + phi, u2 + phi};
    const double size =
        (c.iapetusA[0] + c.iapetusA[1] * cosDeg(u1) + c.iapetusA[2] * cosDeg(u2)) / c.iapetusA[0];
    double e = e1, w = 0.0, lambda1 = mu, i = i1, wNode = 0.0;
    for (int k = 0; k < 6; ++k) {
        e += c.iapetusE[k] * cosDeg(ew[k]);
        w += c.iapetusW[k] * sinDeg(ew[k]);
        lambda1 += c.iapetusLambda[k] * sinDeg(lam[k]);
    }
    for (int k = 0; k < 3; ++k) {
        i += c.iapetusI[k] * cosDeg(inc[k]);
        wNode += c.iapetusNode[k] * sinDeg(inc[k]);
    }
    SaturnOrbit o =
        fromEclipticElements(c, e, lambda1 - (w0 + w / e1), node1 + wNode / sinDeg(i1), i, lambda1);
    o.r *= size;
    return o;
}

} // namespace

SaturnArguments saturnArguments(const DourneauConstants& c, double jd) {
    SaturnArguments a{};
    double* t = a.t;
    t[1] = jd - c.epochs[0];
    t[2] = t[1] / 365.25;
    t[3] = (jd - c.epochs[1]) / 365.25 + 1950.0;
    t[4] = jd - c.epochs[2];
    t[5] = t[4] / 365.25;
    t[6] = jd - c.epochs[3];
    t[7] = t[6] / 36525.0;
    t[8] = t[6] / 365.25;
    t[9] = (jd - c.epochs[4]) / 365.25;
    t[10] = jd - c.epochs[5];
    t[11] = t[10] / 36525.0;
    a.W[0] = c.W[0][0] * (t[3] - c.W[0][1]);
    const double per[9] = {0, t[2], t[2], t[5], t[5], t[7], t[7], t[7], t[7]};
    for (int k = 1; k < 9; ++k)
        a.W[k] = c.W[k][0] + c.W[k][1] * per[k];
    return a;
}

SaturnOrbit saturnMoonOrbit(const DourneauConstants& c, const SaturnArguments& a, int moon) {
    const double* W = a.W;
    const double t1 = a.t[1], t2 = a.t[2];
    switch (moon) {
    case 0: {
        const double* k = c.mimasL;
        const double L = k[0] + k[1] * t1 + k[2] * sinDeg(W[0]) + k[3] * sinDeg(3.0 * W[0]) +
                         k[4] * sinDeg(5.0 * W[0]);
        return eccentricInner(L, c.mimasP, c.mimasC, 3, c.mimasR, c.mimasGamma[0], c.mimasNode, t2);
    }
    case 1: {
        const double* k = c.enceladusL;
        const double L = k[0] + k[1] * t1 + k[2] * sinDeg(W[1]) + k[3] * sinDeg(W[2]);
        return eccentricInner(L, c.enceladusP, c.enceladusC, 2, c.enceladusR, c.enceladusGamma[0],
                              c.enceladusNode, t2);
    }
    case 2: {
        const double* k = c.tethysLambda;
        const double lambda = k[0] + k[1] * t1 + k[2] * sinDeg(W[0]) + k[3] * sinDeg(3.0 * W[0]) +
                              k[4] * sinDeg(5.0 * W[0]);
        return {lambda, c.tethysGamma[0], c.tethysNode[0] + c.tethysNode[1] * t2, 1.0};
    }
    case 3: {
        const double* k = c.dioneL;
        const double L = k[0] + k[1] * t1 + k[2] * sinDeg(W[1]) + k[3] * sinDeg(W[2]);
        return eccentricInner(L, c.dioneP, c.dioneC, 2, c.dioneR, c.dioneGamma[0], c.dioneNode, t2);
    }
    case 4:
        return rhea(c, a);
    case 5:
        return titan(c, a);
    default:
        return iapetus(c, a);
    }
}
