// The local axes of a place on a turning body and the directions of azimuth and altitude.
#include "nav/GroundView.h"

#include "clock/Frames.h"
#include "clock/Rotation.h"
#include "place/SkyFromPlace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double radToDeg = 180.0 / 3.14159265358979323846;

struct Equatorial {
    double raDeg, decDeg;
};

Equatorial equatorialOf(const Vec3d& ecliptic) {
    const Vec3d v = eclipticToEquatorial(ecliptic);
    const double ra = std::atan2(v.Y, v.X) * radToDeg;
    return {ra < 0.0 ? ra + 360.0 : ra, std::asin(v.Z / v.getLength()) * radToDeg};
}

double angleDeg(const Vec3d& a, const Vec3d& b) {
    return std::acos(std::clamp(a.dotProduct(b) / (a.getLength() * b.getLength()), -1.0, 1.0)) *
           radToDeg;
}

} // namespace

// The zenith of a place on the Earth, from the Earth's turning, stands at the place's sidereal
// time and at its latitude in declination; the celestial pole stands due north at the latitude's
// altitude. At J2000 the equator of date is that of J2000, so they agree to the arcsecond.
TEST(GroundView, EarthPlacesSeeTheirZenithAtTheSiderealTimeAndThePoleDueNorth) {
    const double jd = 2451545.0;
    RotationModel earth;
    earth.earth = true;
    const BodyAxes axes = bodyAxes(earth, jd, jd);
    const Vec3d east = axes.pole.crossProduct(axes.meridian);
    const struct {
        double lat, lon;
    } places[] = {{48.8566, 2.3522}, {-33.87, 151.21}, {69.65, 18.96}, {-0.18, -78.47}};
    for (const auto& p : places) {
        const GroundAxes local = groundAxesOf(axes.meridian, east, axes.pole, p.lat, p.lon);
        Place place;
        place.latitudeDeg = p.lat;
        place.longitudeDeg = p.lon;
        const Equatorial zenith = equatorialOf(local.zenith);
        const double lst = localSiderealDegrees(place, jd);
        EXPECT_NEAR(std::remainder(zenith.raDeg - lst, 360.0), 0.0, 0.01) << p.lat << "," << p.lon;
        EXPECT_NEAR(zenith.decDeg, p.lat, 0.01) << p.lat << "," << p.lon;
        const Vec3d pole = equatorialToEcliptic(Vec3d(0, 0, 1));
        EXPECT_NEAR(angleDeg(pole, groundDirection(local, 0.0, p.lat)), 0.0, 0.01) << p.lat;
        // East is where the sky rises: the equator's point there has the sidereal time plus 90.
        const Equatorial eastPoint = equatorialOf(groundDirection(local, 90.0, 0.0));
        EXPECT_NEAR(std::remainder(eastPoint.raDeg - lst - 90.0, 360.0), 0.0, 0.01) << p.lat;
        EXPECT_NEAR(eastPoint.decDeg, 0.0, 0.01) << p.lat;
    }
}
