// The Earth's heliocentric place and the Moon's geocentric place over a few hours around an
// eclipse: the theories evaluated at three moments an hour apart and interpolated between them,
// so that the eclipse's geometry can be solved at any moment of the window for almost nothing.
#pragma once

#include "clock/EarthShadow.h"
#include "clock/Frames.h"

class SunMoonWindow {
  public:
    // Evaluates the theories at centreTt - 1 h, centreTt and centreTt + 1 h (TT).
    explicit SunMoonWindow(double centreTt);

    double centre() const { return centre_; }
    // Heliocentric Earth in km, ecliptic J2000.
    Vec3d earth(double jdTt) const;
    // The Earth's heliocentric velocity in km per second.
    Vec3d earthVelocity(double jdTt) const;
    // Geocentric Moon in km, ecliptic J2000.
    Vec3d moon(double jdTt) const;

  private:
    double centre_;
    Vec3d earth_[3], moon_[3];
};

constexpr double lightKmPerSecond = 299792.458;
constexpr double earthRadiusKm = earthEquatorialRadiusKm;
