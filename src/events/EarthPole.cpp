// The celestial pole of date through libnova's precession.
#include "events/EarthPole.h"

#include <libnova/libnova.h>

Vec3d earthPoleOfDate(double jdTt) {
    // Exactly at the pole the right ascension is undefined; a few arcseconds off it the
    // direction is the same for every use here.
    ln_equ_posn pole{0.0, 89.999};
    ln_equ_posn inJ2000;
    ln_get_equ_prec2(&pole, jdTt, 2451545.0, &inJ2000);
    return equatorialToEcliptic(equatorialDirection(inJ2000.ra, inJ2000.dec));
}
