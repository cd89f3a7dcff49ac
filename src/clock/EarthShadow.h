// The Earth's shadow at the Moon as the eclipse predictions draw it, one definition for the event
// finder's magnitudes and the scene's red umbra: Danjon's rule, which enlarges the Earth by the
// layer of air that stops sunlight (1/85 of the Moon's parallax, less 1/594 for the Earth's
// flattening: a factor 1.01), as NASA's Five Millennium Canon of lunar eclipses does.
#pragma once

constexpr double earthEquatorialRadiusKm = 6378.137;
// The Sun's radius the canon takes (959.63" at 1 AU).
constexpr double canonSunRadiusKm = 696000.0;
constexpr double danjonEnlargement = 1.01;
// The sphere that casts that shadow: its cones reach the Moon with Danjon's radii.
constexpr double earthShadowCasterKm = danjonEnlargement * earthEquatorialRadiusKm;

struct EarthShadowRadii {
    double umbra = 0.0;    // radians, seen from the Earth's centre
    double penumbra = 0.0; // radians
};

// The umbra's and the penumbra's angular radii at the Moon's distance from the Earth's centre
// with the Sun at its distance (both km): 1.01 times the Moon's parallax, plus the Sun's
// parallax, less (umbra) or plus (penumbra) the Sun's angular radius.
EarthShadowRadii earthShadowRadii(double moonDistanceKm, double sunDistanceKm);
