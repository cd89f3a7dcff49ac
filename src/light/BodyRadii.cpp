// The radius table: the same values as data/bodies.csv (NASA/NSSDCA planetary and satellite fact
// sheets, mean radius), held here because the maps carry only the drawn size. A test keeps the
// two in step.
#include "light/BodyRadii.h"

#include <cstring>

namespace {

struct Radius {
    const char* name;
    double km;
};

constexpr Radius radii[] = {
    {"Sun", 695700},      {"Mercury", 2439.7}, {"Venus", 6051.8},  {"Earth", 6371},
    {"Moon", 1737.4},     {"Mars", 3389.5},    {"Phobos", 11.08},  {"Deimos", 6.2},
    {"Jupiter", 69911},   {"Io", 1821.6},      {"Europa", 1560.8}, {"Ganymede", 2631.2},
    {"Callisto", 2410.3}, {"Saturn", 58232},   {"Mimas", 198.2},   {"Enceladus", 252.1},
    {"Tethys", 531},      {"Dione", 561.4},    {"Rhea", 763.5},    {"Titan", 2574.7},
    {"Iapetus", 734.3},   {"Uranus", 25362},   {"Miranda", 235.8}, {"Ariel", 578.9},
    {"Umbriel", 584.7},   {"Titania", 788.9},  {"Oberon", 761.4},  {"Neptune", 24622},
    {"Triton", 1353.4},   {"Pluto", 1188.3},   {"Charon", 606},
};

} // namespace

bool ringExtentKm(const char* planet, double& innerKm, double& outerKm) {
    static const struct {
        const char* name;
        double inner, outer;
    } rings[] = {{"Saturn", 74510.0, 140390.0}, {"Uranus", 26840.0, 97700.0}};
    for (const auto& ring : rings)
        if (planet && std::strcmp(ring.name, planet) == 0) {
            innerKm = ring.inner;
            outerKm = ring.outer;
            return true;
        }
    return false;
}

double trueRadiusKm(const char* name) {
    if (!name)
        return 0.0;
    for (const Radius& r : radii)
        if (std::strcmp(r.name, name) == 0)
            return r.km;
    return 0.0;
}

int trueRadiusCount() {
    return static_cast<int>(sizeof(radii) / sizeof(radii[0]));
}

const char* trueRadiusName(int index) {
    return index >= 0 && index < trueRadiusCount() ? radii[index].name : nullptr;
}
