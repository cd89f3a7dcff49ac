// A moon's equinoctial elements summed from a theory's periodic terms, and its place on the
// ellipse they describe (GUST86 and TASS write their moons' motion this way).
#pragma once

#include "clock/TermSeries.h"
#include "clock/Vec3d.h"

#include <vector>

// n: the theory's mean-motion part (GUST86's n, TASS's relative change p); lambda: the mean
// longitude; z = k + i h = e exp(i varpi); zeta = q + i p = sin(inc / 2) exp(i node).
struct EquinoctialElements {
    double n = 0.0, lambda = 0.0, k = 0.0, h = 0.0, q = 0.0, p = 0.0;
};

// The parts of a series, in this order in its layout: the mean motion's terms (cosines), the
// longitude's (sines), z's and zeta's (exponentials). Terms of later parts are left out.
enum EquinoctialPart { meanMotionPart, longitudePart, eccentricityPart, inclinationPart };

// The sums of a moon's terms, each argument its phase plus its factors times the angles.
EquinoctialElements sumEquinoctial(const std::vector<SeriesTerm>& terms, int moon,
                                   const std::vector<double>& angles);

// The place on the ellipse of semi-major axis a, in the frame the elements refer to.
Vec3d equinoctialPlace(const EquinoctialElements& e, double a);
