// Jupiter's four large moons against Jupiter's oblate body as the Earth and the Sun see them: how
// far the line from the Earth (or the Sun) through a moon passes from Jupiter, with the light's
// travel times, for the moons' transits, shadow transits, eclipses and occultations.
#pragma once

#include "clock/Vec3d.h"
#include "events/EventSources.h"

#include <vector>

// One line of sight through a moon's centre.
struct MoonLine {
    // The line's least distance from Jupiter's centre in equatorial radii, the polar axis
    // stretched until the body is round: below 1 the line meets Jupiter.
    double miss = 0.0;
    bool nearSide = false; // the moon is between the viewer and Jupiter
    // Where the line meets Jupiter first (behind a moon on the near side): the cosine between the
    // surface's normal there and the direction to the other viewer, the Sun for the Earth's line
    // (the moon is against the lit disc when positive) and the Earth for the Sun's (the shadow is
    // on the side turned to us). 1 when the line misses Jupiter.
    double facing = 1.0;
};

struct MoonView {
    MoonLine fromEarth; // transits (near side) and occultations
    MoonLine fromSun;   // shadow transits (near side) and eclipses
};

class JupiterSystemView {
  public:
    // The Earth's and Jupiter's places sampled from `from` to `to` (TT) for interpolation.
    JupiterSystemView(const std::vector<GalileanMoonOrbit>& moons, double from, double to);

    // A moon as seen at the Earth at t (TT): Jupiter and the moon where they were when the light
    // left them; for a shadow, the moon where it was when the sunlight passed it.
    MoonView view(int moon, double t) const;
    const std::string& moonName(int moon) const { return moons[moon].name; }

  private:
    struct Path {
        double start = 0.0;
        std::vector<Vec3d> at; // one a day
        Vec3d position(double t) const;
    };

    Vec3d moonKm(int moon, double t) const;

    std::vector<GalileanMoonOrbit> moons;
    Path earth, jupiter;
};
