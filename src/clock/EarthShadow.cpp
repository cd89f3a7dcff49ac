// Danjon's radii of the Earth's shadow.
#include "clock/EarthShadow.h"

#include <cmath>

EarthShadowRadii earthShadowRadii(double moonDistanceKm, double sunDistanceKm) {
    const double moonParallax = std::asin(earthEquatorialRadiusKm / moonDistanceKm);
    const double sunParallax = std::asin(earthEquatorialRadiusKm / sunDistanceKm);
    const double sunRadius = std::asin(canonSunRadiusKm / sunDistanceKm);
    EarthShadowRadii r;
    r.umbra = danjonEnlargement * moonParallax + sunParallax - sunRadius;
    r.penumbra = danjonEnlargement * moonParallax + sunParallax + sunRadius;
    return r;
}
