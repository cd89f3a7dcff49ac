// The view's up vector.
#include "nav/ViewUp.h"

#include "clock/Frames.h"
#include "nav/NavState.h"

#include <cmath>

namespace {

bool ecliptic = false;

Vec3d celestialNorth() {
    return eclipticToScene(equatorialToEcliptic(Vec3d(0, 0, 1))).normalize();
}

} // namespace

void toggleEclipticUp() {
    ecliptic = !ecliptic;
    showHint(ecliptic ? L"Up is the ecliptic's north (U: the celestial pole)"
                      : L"Up is the celestial pole, north (U: the ecliptic's north)");
}

bool eclipticUp() {
    return ecliptic;
}

Vec3d viewUpFor(const Vec3d& look, bool fromInside) {
    const Vec3d eclipticNorth(0, 1, 0);
    if (ecliptic || !fromInside)
        return eclipticNorth;
    const Vec3d north = celestialNorth();
    const double length = look.getLength();
    if (length > 0.0 && std::fabs(look.dotProduct(north) / length) > 0.9999)
        return eclipticNorth;
    return north;
}

void resetViewUp() {
    ecliptic = false;
}
