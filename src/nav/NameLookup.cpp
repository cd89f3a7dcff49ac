// Ranking bodies and stars together for what the user typed.
#include "nav/NameLookup.h"

#include "nav/BodyCatalog.h"
#include "nav/StarFind.h"
#include "objects/DeepSkyCatalogue.h"
#include "objects/StarCatalogue.h"

using namespace irr;

namespace {

// The stars' names are made once per catalogue: Find ranks them at every key.
const std::vector<FindNames>& cachedStarNames(const StarCatalogue& stars) {
    static const StarCatalogue* madeFor = nullptr;
    static std::size_t madeForCount = 0;
    static std::vector<FindNames> names;
    if (madeFor != &stars || madeForCount != stars.stars.size()) {
        names = starFindNames(stars);
        madeFor = &stars;
        madeForCount = stars.stars.size();
    }
    return names;
}

} // namespace

FindNames deepSkyFindNames(const DeepSkyObject& object) {
    FindNames names;
    names.title = latinDesignation(object.title()).c_str();
    for (const std::string& designation : object.designations)
        if (designation != object.title())
            names.designations.push_back(designation.c_str());
    for (const std::string& name : object.names)
        if (name != object.title())
            names.designations.push_back(latinDesignation(name).c_str());
    return names;
}

std::vector<NamedThing> rankNamedThings(const core::stringw& query, SkyCatalogues sky,
                                        std::vector<FindNames>* names) {
    std::vector<NamedThing> things;
    std::vector<FindNames> all;
    for (int i = 0; i < static_cast<int>(bodies().size()); ++i) {
        if (bodies()[i].listedPosition > 0) {
            things.push_back({NamedThing::Kind::body, i});
            all.push_back({bodies()[i].title, bodies()[i].designations});
        }
    }
    if (sky.deepSky && !blankQuery(query)) {
        for (int i = 0; i < static_cast<int>(sky.deepSky->objects.size()); ++i) {
            things.push_back({NamedThing::Kind::deepSky, i});
            all.push_back(deepSkyFindNames(sky.deepSky->objects[static_cast<size_t>(i)]));
        }
    }
    if (sky.stars && !blankQuery(query)) {
        const std::vector<FindNames>& starNames = cachedStarNames(*sky.stars);
        for (int i = 0; i < static_cast<int>(starNames.size()); ++i) {
            things.push_back({NamedThing::Kind::star, i});
            all.push_back(starNames[static_cast<size_t>(i)]);
        }
    }
    std::vector<NamedThing> ranked;
    if (names)
        names->clear();
    for (int index : rankTitles(query, all)) {
        ranked.push_back(things[static_cast<size_t>(index)]);
        if (names)
            names->push_back(all[static_cast<size_t>(index)]);
    }
    return ranked;
}

NamedThing lookUpName(const core::stringw& query, SkyCatalogues sky) {
    if (blankQuery(query))
        return NamedThing();
    const std::vector<NamedThing> ranked = rankNamedThings(query, sky);
    return ranked.empty() ? NamedThing() : ranked.front();
}
