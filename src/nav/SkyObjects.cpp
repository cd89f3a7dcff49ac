// The sky's catalogues for Find and Go to, and what Go to says of a star or deep-sky object.
#include "nav/SkyObjects.h"

#include "base/AppContext.h"
#include "events/SkyFacts.h"
#include "map/GameMap.h"
#include "map/ObjectLookup.h"
#include "nav/NavCamera.h"
#include "nav/NavState.h"
#include "nav/StarFind.h"
#include "objects/ConstellationSpans.h"
#include "objects/DeepSkyCatalogue.h"
#include "objects/GameStarCatalogueObject.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Why global: the sky's catalogues are the navigation's for the whole run, like the bodies'.
struct SkyObjectsState {
    const StarCatalogue* stars = nullptr;
    std::unique_ptr<DeepSkyCatalogue> deepSky;
    std::unique_ptr<ConstellationSpans> spans;
};
SkyObjectsState sky;

// What Go to says of the thing it turned to.
std::string describe(const FindNames& names, const std::string& kind) {
    std::string text = names.title.c_str();
    if (!names.designations.empty())
        text += std::string(" (") + names.designations.front().c_str() + ")";
    return text + kind;
}

std::string magnitudeText(double magnitude) {
    if (!(magnitude < 99.0))
        return std::string();
    char text[32];
    snprintf(text, sizeof(text), ", magnitude %.2f", magnitude);
    return text;
}

std::string constellationText(double raDeg, double decDeg) {
    const std::string abbreviation = sky.spans ? sky.spans->constellationOf(raDeg, decDeg) : "";
    return abbreviation.empty() ? abbreviation : ", in " + abbreviation;
}

// "Canis Major (CMa)" from the star catalogue's figures; the abbreviation alone for a
// constellation without a figure.
std::string constellationName(const std::string& abbreviation) {
    for (const ConstellationFigure& figure : sky.stars->constellations)
        if (figure.abbreviation == abbreviation && !figure.name.empty())
            return figure.name + " (" + abbreviation + ")";
    return abbreviation;
}

} // namespace

void loadSkyObjects() {
    clearSkyObjects();
    sky.stars = appContext.map ? mapStarCatalogue(*appContext.map) : nullptr;
    if (!sky.stars)
        return;
    sky.deepSky = std::make_unique<DeepSkyCatalogue>(loadShippedDeepSkyCatalogue());
    sky.spans = std::make_unique<ConstellationSpans>(loadShippedConstellationSpans());
}

void clearSkyObjects() {
    sky = SkyObjectsState();
}

SkyCatalogues skyCatalogues() {
    return {sky.stars, sky.deepSky.get()};
}

bool skyTargetOf(const NamedThing& thing, const FindNames& names, SkyTarget& target) {
    if (thing.kind == NamedThing::Kind::star && sky.stars && thing.index >= 0 &&
        thing.index < static_cast<int>(sky.stars->stars.size())) {
        const CatalogueStar& star = sky.stars->stars[static_cast<size_t>(thing.index)];
        double ra = 0.0, dec = 0.0;
        starEquatorial(star, ra, dec);
        const std::string text =
            describe(names, "") + magnitudeText(star.magnitude) + constellationText(ra, dec);
        target.direction = star.direction;
        target.fieldDegrees = 5.0;
        target.description = widenText(text.c_str());
        return true;
    }
    if (thing.kind == NamedThing::Kind::deepSky && sky.deepSky && thing.index >= 0 &&
        thing.index < static_cast<int>(sky.deepSky->objects.size())) {
        const DeepSkyObject& object = sky.deepSky->objects[static_cast<size_t>(thing.index)];
        const std::string text = describe(names, ", " + object.type) +
                                 magnitudeText(object.magnitude) +
                                 constellationText(object.raDeg, object.decDeg);
        target.direction = starDirection(object.raDeg, object.decDeg);
        target.fieldDegrees = std::clamp(3.0 * object.majorDeg, 1.0, 60.0);
        target.description = widenText(text.c_str());
        return true;
    }
    return false;
}

std::vector<std::string> starFactLines(int starIndex) {
    if (!sky.stars || starIndex < 0 || starIndex >= static_cast<int>(sky.stars->stars.size()))
        return {};
    const CatalogueStar& star = sky.stars->stars[static_cast<size_t>(starIndex)];
    const FindNames& names = catalogueStarNames(*sky.stars)[static_cast<size_t>(starIndex)];
    std::vector<std::string> lines{names.title.c_str()};
    std::string others;
    for (const irr::core::stringc& designation : names.designations)
        others += (others.empty() ? "" : ", ") + std::string(designation.c_str());
    if (!others.empty())
        lines.push_back(others);
    char text[96];
    snprintf(text, sizeof(text), "Magnitude %.2f, colour (B-V) %.2f", star.magnitude,
             star.colourIndex);
    lines.push_back(text);
    double ra = 0.0, dec = 0.0;
    starEquatorial(star, ra, dec);
    lines.push_back(equatorialText(ra / 15.0, dec));
    const std::string constellation = sky.spans ? sky.spans->constellationOf(ra, dec) : "";
    if (!constellation.empty())
        lines.push_back("In " + constellationName(constellation));
    return lines;
}

void lookAtSkyThing(const NamedThing& thing, const SkyTarget& target) {
    turnToSky(target.direction, target.fieldDegrees);
    showHint(target.description.c_str());
    if (thing.kind == NamedThing::Kind::star) {
        nav.selected = -1;
        nav.selectedStar = thing.index;
    }
}
