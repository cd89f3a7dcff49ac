// The colour of the sky seen from the ground: the Earth's clear daylight sky from the Sun's
// height (an analytic model of the scattered light), dimming through twilight and in the shadow
// of an eclipse, a dusty tint on Mars, and none where a body has no air.
#pragma once

#include <string>

enum class SkyAir { none, earth, mars };

// The air of the body of that name.
SkyAir skyAirOf(const std::string& bodyName);

// A patch of sky as drawn over the stars: its colour (0 to 1, sRGB) and how much it hides what
// lies behind it (0 to 1; a night sky hides nothing).
struct SkyShade {
    float red = 0.0f, green = 0.0f, blue = 0.0f;
    float cover = 0.0f;
};

// The sky's luminance (cd/m^2) and colour in a direction `viewAltitudeDeg` high and
// `fromSunDeg` away from the Sun, which stands `sunAltitudeDeg` high; `sunlitShare` is the part of
// the Sun's disc not hidden (1 outside an eclipse).
struct SkyLight {
    double luminance = 0.0;
    double x = 0.3127, y = 0.3290; // CIE chromaticity
};
SkyLight earthSkyLight(double sunAltitudeDeg, double viewAltitudeDeg, double fromSunDeg,
                       double sunlitShare);

// The same as drawn: brightness mapped to the screen's range.
SkyShade skyShade(SkyAir air, double sunAltitudeDeg, double viewAltitudeDeg, double fromSunDeg,
                  double sunlitShare);
