// The names Find knows each catalogue star by.
#include "nav/StarFind.h"

#include "clock/Frames.h"
#include "objects/StarCatalogue.h"

#include <algorithm>
#include <cmath>

using namespace irr;

std::string latinDesignation(const std::string& utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        if ((lead & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            const u32 c = (lead & 0x1Fu) << 6 | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            if (const char* name = greekLetterName(c)) {
                out += name;
                ++i;
                continue;
            }
        }
        out += utf8[i];
    }
    return out;
}

std::vector<FindNames> starFindNames(const StarCatalogue& catalogue) {
    std::vector<FindNames> names(catalogue.stars.size());
    for (const auto& entry : catalogue.designations)
        names[static_cast<size_t>(entry.first)].designations.push_back(
            latinDesignation(entry.second).c_str());
    for (const auto& entry : catalogue.names)
        if (names[static_cast<size_t>(entry.first)].title.empty())
            names[static_cast<size_t>(entry.first)].title = entry.second.c_str();
    for (size_t i = 0; i < names.size(); ++i) {
        FindNames& star = names[i];
        const u32 hip = catalogue.stars[i].hip;
        const core::stringc number =
            (hip ? "HIP " + std::to_string(hip) : "Star " + std::to_string(i + 1)).c_str();
        if (star.title.empty() && !star.designations.empty()) {
            star.title = star.designations.front();
            star.designations.erase(star.designations.begin());
        }
        if (star.title.empty())
            star.title = number;
        else if (hip)
            star.designations.push_back(number);
    }
    return names;
}

void starEquatorial(const CatalogueStar& star, double& raDeg, double& decDeg) {
    const Vec3d equatorial = eclipticToEquatorial(sceneToEcliptic(star.direction));
    raDeg = std::atan2(equatorial.Y, equatorial.X) / degToRad;
    if (raDeg < 0.0)
        raDeg += 360.0;
    decDeg = std::asin(std::fmax(-1.0, std::fmin(1.0, equatorial.Z))) / degToRad;
}

std::vector<std::pair<int, std::string>> namedStarsBrighterThan(const StarCatalogue& catalogue,
                                                                float faintest) {
    std::vector<std::pair<int, std::string>> named;
    for (const auto& entry : catalogue.names) {
        const bool known =
            entry.first >= 0 && entry.first < static_cast<int>(catalogue.stars.size());
        if (known && catalogue.stars[static_cast<size_t>(entry.first)].magnitude < faintest &&
            (named.empty() || named.back().first != entry.first))
            named.push_back(entry);
    }
    // The catalogue runs brightest first.
    std::sort(named.begin(), named.end());
    named.erase(std::unique(named.begin(), named.end(),
                            [](const auto& a, const auto& b) { return a.first == b.first; }),
                named.end());
    return named;
}
