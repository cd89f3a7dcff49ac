// The sky facts' geometry and their text.
#include "events/SkyFacts.h"

#include "clock/Frames.h"
#include "events/BodyShapes.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr double lightSecondsPerAu = 499.00478384;
constexpr double radToDeg = 1.0 / degToRad;

double angleBetween(const Vec3d& a, const Vec3d& b) {
    const double lengths = a.getLength() * b.getLength();
    if (!(lengths > 0.0))
        return 0.0;
    return std::acos(std::fmax(-1.0, std::fmin(1.0, a.dotProduct(b) / lengths))) * radToDeg;
}

std::string format(const char* pattern, double a, double b = 0.0, double c = 0.0) {
    char text[128];
    snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

// "1.524 AU (228.0 million km)", or in km under a hundredth of an AU (the Moon).
std::string distance(double au) {
    if (au < 0.01)
        return format("%.0f km", au * kmPerAu);
    return format("%.3f AU (%.1f million km)", au, au * kmPerAu / 1e6);
}

std::string lightTime(double seconds) {
    if (seconds < 120.0)
        return format("%.1f s", seconds);
    if (seconds < 7200.0)
        return format("%.1f min", seconds / 60.0);
    return format("%.0f h %02.0f min", std::floor(seconds / 3600.0),
                  std::fmod(std::floor(seconds / 60.0), 60.0));
}

std::string rightAscension(double hours) {
    const double minutes = std::round(hours * 600.0) / 10.0; // to a tenth of a minute
    return format("%.0fh %04.1fm", std::floor(minutes / 60.0), std::fmod(minutes, 60.0));
}

std::string declination(double degrees) {
    const double minutes = std::round(std::fabs(degrees) * 60.0);
    return format(degrees < 0 ? "-%.0f deg %02.0f'" : "+%.0f deg %02.0f'",
                  std::floor(minutes / 60.0), std::fmod(minutes, 60.0));
}

std::string size(double arcsec) {
    if (arcsec >= 60.0)
        return format("%.1f'", arcsec / 60.0);
    return format("%.1f\"", arcsec);
}

} // namespace

SkyFacts skyFactsOf(const Vec3d& body, const Vec3d& earth, double radiusKm) {
    SkyFacts facts;
    const Vec3d seen = body - earth;
    facts.sunDistanceAu = body.getLength();
    facts.earthDistanceAu = seen.getLength();
    facts.lightSeconds = facts.earthDistanceAu * lightSecondsPerAu;
    if (facts.earthDistanceAu > 0.0) {
        const Vec3d equatorial = eclipticToEquatorial(seen);
        double ra = std::atan2(equatorial.Y, equatorial.X) * radToDeg / 15.0;
        facts.raHours = ra < 0.0 ? ra + 24.0 : ra;
        facts.decDegrees = std::asin(equatorial.Z / facts.earthDistanceAu) * radToDeg;
        const double longitude = std::atan2(seen.Y, seen.X) * radToDeg;
        facts.longitudeDegrees = longitude < 0.0 ? longitude + 360.0 : longitude;
        facts.latitudeDegrees = std::asin(seen.Z / facts.earthDistanceAu) * radToDeg;
        facts.elongationDegrees = angleBetween(seen, -earth);
        // The Sun seen from the Earth stands at -earth; east of it the body sets after it.
        const double ahead =
            std::remainder(longitude - std::atan2(-earth.Y, -earth.X) * radToDeg, 360.0);
        facts.east = ahead > 0.0;
        const double km = facts.earthDistanceAu * kmPerAu;
        facts.diameterArcsec =
            2.0 * std::atan(radiusKm / std::fmax(km, radiusKm)) * radToDeg * 3600.0;
    }
    // The phase angle at the body, between the Sun and the Earth.
    const double phaseAngle = angleBetween(-body, -seen);
    facts.phase = (1.0 + std::cos(phaseAngle * degToRad)) / 2.0;
    if (radiusKm > 0.0 && facts.earthDistanceAu > 0.0)
        facts.magnitude =
            facts.sunDistanceAu > 0.0
                ? reflectedMagnitude(radiusKm, facts.sunDistanceAu, facts.earthDistanceAu * kmPerAu,
                                     phaseAngle * degToRad)
                : sunMagnitude(facts.earthDistanceAu);
    return facts;
}

SkyFacts skyFactsOf(const Vec3d& body, const Vec3d& earth, double radiusKm, const char* name) {
    SkyFacts facts = skyFactsOf(body, earth, radiusKm);
    BodyShape shape;
    if (!publishedShape(name, shape) || !(facts.earthDistanceAu > 0.0))
        return facts;
    const double km = facts.earthDistanceAu * kmPerAu;
    const auto arcsec = [&](double r) {
        return 2.0 * std::atan(r / std::fmax(km, r)) * radToDeg * 3600.0;
    };
    facts.diameterArcsec = arcsec(shape.equatorialKm);
    // A flattening under half a percent (the Earth's, Mercury's) is left to the one size.
    if (shape.polarKm < 0.995 * shape.equatorialKm)
        facts.polarArcsec = arcsec(shape.polarKm);
    return facts;
}

double reflectedMagnitude(double radiusKm, double sunDistanceAu, double distanceKm,
                          double phaseAngle) {
    // The Sun's apparent visual magnitude from 1 AU (Allen's Astrophysical Quantities).
    constexpr double sunAtOneAu = -26.74;
    constexpr double albedo = 0.3;
    if (!(radiusKm > 0.0) || !(sunDistanceAu > 0.0) || !(distanceKm > radiusKm))
        return 99.0;
    // A Lambert sphere returns albedo * (R / distance)^2 * phase of the light falling on it.
    const double phase = std::fmax(1e-6, 0.5 * (1.0 + std::cos(phaseAngle)));
    const double share = albedo * phase * std::pow(radiusKm / distanceKm, 2.0);
    return sunAtOneAu + 5.0 * std::log10(sunDistanceAu) - 2.5 * std::log10(share);
}

double sunMagnitude(double distanceAu) {
    return -26.74 + 5.0 * std::log10(std::fmax(distanceAu, 1e-9));
}

std::string equatorialText(double raHours, double decDegrees) {
    return "RA " + rightAscension(raHours) + "  Dec " + declination(decDegrees) + " (J2000)";
}

std::vector<std::string> skyFactLines(const SkyFacts& f, bool isEarth, bool isSun) {
    std::vector<std::string> lines;
    if (!isSun)
        lines.push_back("From the Sun: " + distance(f.sunDistanceAu));
    if (isEarth)
        return lines;
    if (f.cameraDistanceAu > 0.0)
        lines.push_back("From the camera: " + distance(f.cameraDistanceAu));
    lines.push_back("From the Earth: " + distance(f.earthDistanceAu));
    lines.push_back("Light time: " + lightTime(f.lightSeconds));
    lines.push_back(equatorialText(f.raHours, f.decDegrees));
    lines.push_back(format("Ecliptic longitude %.2f, latitude %+.2f deg (J2000)",
                           f.longitudeDegrees, f.latitudeDegrees));
    if (!isSun)
        lines.push_back(format(f.east ? "Elongation %.1f deg E (evening), phase %.0f%%"
                                      : "Elongation %.1f deg W (morning), phase %.0f%%",
                               f.elongationDegrees, f.phase * 100.0));
    if (f.diameterArcsec > 0.0)
        lines.push_back("Apparent size: " + size(f.diameterArcsec) +
                        (f.polarArcsec > 0.0 ? " by " + size(f.polarArcsec) : "") +
                        (f.magnitude < 90.0 ? format(", magnitude %.1f", f.magnitude) : ""));
    return lines;
}
