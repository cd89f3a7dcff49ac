// Ranking bodies and stars together for what the user typed.
#include "nav/NameLookup.h"

#include "nav/BodyCatalog.h"
#include "nav/StarFind.h"
#include "objects/DeepSkyCatalogue.h"
#include "objects/StarCatalogue.h"

using namespace irr;

namespace {

// The names of a catalogue's entries, made once per catalogue (its address and size): making
// them takes longer than ranking them, and Find ranks at every key.
template <typename Catalogue, typename MakeNames>
const std::vector<FindNames>& cachedNames(const Catalogue& catalogue, std::size_t count,
                                          MakeNames makeNames) {
    static const Catalogue* madeFor = nullptr;
    static std::size_t madeForCount = 0;
    static std::vector<FindNames> names;
    if (madeFor != &catalogue || madeForCount != count) {
        names = makeNames(catalogue);
        madeFor = &catalogue;
        madeForCount = count;
    }
    return names;
}

const std::vector<FindNames>& cachedDeepSkyNames(const DeepSkyCatalogue& deepSky) {
    return cachedNames(deepSky, deepSky.objects.size(), [](const DeepSkyCatalogue& catalogue) {
        std::vector<FindNames> names;
        for (const DeepSkyObject& object : catalogue.objects)
            names.push_back(deepSkyFindNames(object));
        return names;
    });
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

namespace {

// One group of candidates ranked on its own: each match with how well it matched.
struct RankedGroup {
    NamedThing::Kind kind;
    const std::vector<FindNames>* names;
    std::vector<int> order;
    std::vector<TitleMatch> matches;
};

RankedGroup rankGroup(const core::stringw& query, NamedThing::Kind kind,
                      const std::vector<FindNames>& names) {
    RankedGroup group{kind, &names, rankTitles(query, names), {}};
    for (int index : group.order)
        group.matches.push_back(matchTitle(query, names[static_cast<size_t>(index)]));
    return group;
}

} // namespace

// The groups are ranked apart (the sky's names are made once, not copied at every key) and then
// merged match by match, bodies first within each.
std::vector<NamedThing> rankNamedThings(const core::stringw& query, SkyCatalogues sky,
                                        std::vector<FindNames>* names) {
    std::vector<int> bodyIndices;
    std::vector<FindNames> bodyNames;
    for (int i = 0; i < static_cast<int>(bodies().size()); ++i) {
        if (bodies()[i].listedPosition > 0) {
            bodyIndices.push_back(i);
            bodyNames.push_back({bodies()[i].title, bodies()[i].designations});
        }
    }
    std::vector<RankedGroup> groups{rankGroup(query, NamedThing::Kind::body, bodyNames)};
    if (sky.deepSky && !blankQuery(query))
        groups.push_back(
            rankGroup(query, NamedThing::Kind::deepSky, cachedDeepSkyNames(*sky.deepSky)));
    if (sky.stars && !blankQuery(query))
        groups.push_back(rankGroup(query, NamedThing::Kind::star, catalogueStarNames(*sky.stars)));
    std::vector<NamedThing> ranked;
    if (names)
        names->clear();
    for (TitleMatch match : {TitleMatch::exact, TitleMatch::prefix, TitleMatch::substring,
                             TitleMatch::oneTypo, TitleMatch::twoTypos}) {
        for (const RankedGroup& group : groups) {
            for (size_t k = 0; k < group.order.size(); ++k) {
                if (group.matches[k] != match)
                    continue;
                const int index = group.order[k];
                const bool body = group.kind == NamedThing::Kind::body;
                ranked.push_back(
                    {group.kind, body ? bodyIndices[static_cast<size_t>(index)] : index});
                if (names)
                    names->push_back((*group.names)[static_cast<size_t>(index)]);
            }
        }
    }
    return ranked;
}

NamedThing lookUpName(const core::stringw& query, SkyCatalogues sky) {
    if (blankQuery(query))
        return NamedThing();
    const std::vector<NamedThing> ranked = rankNamedThings(query, sky);
    return ranked.empty() ? NamedThing() : ranked.front();
}

const std::vector<FindNames>& catalogueStarNames(const StarCatalogue& stars) {
    return cachedNames(stars, stars.stars.size(), starFindNames);
}
