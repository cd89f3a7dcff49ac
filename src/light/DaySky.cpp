// The sky's colour from the Sun's height, by the Perez distribution of luminance and
// chromaticity fitted to a clear sky; the coefficients are in data/preetham_sky.inc.
#include "light/DaySky.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double radiansPerDegree = pi / 180.0;
// A clear, slightly hazy day.
constexpr double turbidity = 2.5;
// The luminance drawn at half the screen's brightness (cd/m^2): a clear noon sky near the horizon
// comes out bright, its zenith a deep blue.
constexpr double halfBrightLuminance = 4000.0;
// Below the horizon the sky dims tenfold for each two degrees the Sun sinks: a zenith of some
// 3000 cd/m^2 at sunset falls to a few cd/m^2 at the end of civil twilight.
constexpr double twilightDecadesPerDegree = 0.5;
// Mars's dusty day sky, chosen by eye from the landers' colour pictures.
constexpr double marsRed = 0.80, marsGreen = 0.62, marsBlue = 0.45;

// The data file lists the published rows without inner braces, as the paper prints them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-braces"
const double distribution[3][10] = {
#define PREETHAM_DISTRIBUTION_ROWS
#include "../../data/preetham_sky.inc"
#undef PREETHAM_DISTRIBUTION_ROWS
};
const double zenithChromaticity[2][12] = {
#define PREETHAM_ZENITH_ROWS
#include "../../data/preetham_sky.inc"
#undef PREETHAM_ZENITH_ROWS
};
const double zenithLuminance[4] = {
#define PREETHAM_ZENITH_LUMINANCE
#include "../../data/preetham_sky.inc"
#undef PREETHAM_ZENITH_LUMINANCE
};
#pragma GCC diagnostic pop

// The Perez function of row `row` for a view `theta` from the zenith and `gamma` from the Sun.
double perez(int row, double theta, double gamma) {
    double c[5];
    for (int i = 0; i < 5; ++i)
        c[i] = distribution[row][2 * i] * turbidity + distribution[row][2 * i + 1];
    const double cosGamma = std::cos(gamma);
    return (1.0 + c[0] * std::exp(c[1] / std::max(std::cos(theta), 0.01))) *
           (1.0 + c[2] * std::exp(c[3] * gamma) + c[4] * cosGamma * cosGamma);
}

double zenithChroma(int row, double thetaSun) {
    const double t[3] = {turbidity * turbidity, turbidity, 1.0};
    const double s[4] = {thetaSun * thetaSun * thetaSun, thetaSun * thetaSun, thetaSun, 1.0};
    double sum = 0.0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j)
            sum += t[i] * zenithChromaticity[row][i * 4 + j] * s[j];
    return sum;
}

double screenLevel(double linear) {
    const double mapped = 1.0 - std::exp(-std::max(linear, 0.0) * std::log(2.0));
    return std::pow(mapped, 1.0 / 2.2);
}

} // namespace

SkyAir skyAirOf(const std::string& bodyName) {
    if (bodyName == "Earth")
        return SkyAir::earth;
    if (bodyName == "Mars")
        return SkyAir::mars;
    return SkyAir::none;
}

SkyLight earthSkyLight(double sunAltitudeDeg, double viewAltitudeDeg, double fromSunDeg,
                       double sunlitShare) {
    // The model holds for a Sun above the horizon; below it the sky keeps its sunset shape and
    // dims through twilight.
    const double thetaSun = (90.0 - std::max(sunAltitudeDeg, 0.0)) * radiansPerDegree;
    const double theta = (90.0 - std::max(viewAltitudeDeg, 0.5)) * radiansPerDegree;
    const double gamma = fromSunDeg * radiansPerDegree;
    const double chi = (4.0 / 9.0 - turbidity / 120.0) * (pi - 2.0 * thetaSun);
    const double zenithY = (zenithLuminance[0] * turbidity + zenithLuminance[1]) * std::tan(chi) +
                           zenithLuminance[2] * turbidity + zenithLuminance[3];
    SkyLight light;
    light.luminance = 1000.0 * zenithY * perez(0, theta, gamma) / perez(0, 0.0, thetaSun);
    light.x = zenithChroma(0, thetaSun) * perez(1, theta, gamma) / perez(1, 0.0, thetaSun);
    light.y = zenithChroma(1, thetaSun) * perez(2, theta, gamma) / perez(2, 0.0, thetaSun);
    if (sunAltitudeDeg < 0.0)
        light.luminance *= std::pow(10.0, twilightDecadesPerDegree * sunAltitudeDeg);
    light.luminance *= std::clamp(sunlitShare, 0.0, 1.0);
    return light;
}

SkyShade skyShade(SkyAir air, double sunAltitudeDeg, double viewAltitudeDeg, double fromSunDeg,
                  double sunlitShare) {
    if (air == SkyAir::none)
        return {};
    const SkyLight light = earthSkyLight(sunAltitudeDeg, viewAltitudeDeg, fromSunDeg, sunlitShare);
    const double level = light.luminance / halfBrightLuminance;
    double r, g, b;
    if (air == SkyAir::mars) {
        r = marsRed * level, g = marsGreen * level, b = marsBlue * level;
    } else {
        // CIE XYZ of the chromaticity, scaled to the luminance, into linear sRGB.
        const double y = std::max(light.y, 1e-3);
        const double X = light.x / y * level, Y = level, Z = (1.0 - light.x - light.y) / y * level;
        r = 3.2406 * X - 1.5372 * Y - 0.4986 * Z;
        g = -0.9689 * X + 1.8758 * Y + 0.0415 * Z;
        b = 0.0557 * X - 0.2040 * Y + 1.0570 * Z;
    }
    SkyShade shade;
    shade.red = static_cast<float>(screenLevel(r));
    shade.green = static_cast<float>(screenLevel(g));
    shade.blue = static_cast<float>(screenLevel(b));
    // A sky a third as bright as the screen goes hides the stars altogether.
    shade.cover = std::min(1.0f, 3.0f * std::max({shade.red, shade.green, shade.blue}));
    return shade;
}
