// What a typed name stands for: a listed body, a catalogue star or a deep-sky object, ranked the
// way Find ranks them, for Find and for the command line's --print-object.
#pragma once

#include "nav/FindRanking.h"

#include <vector>

struct StarCatalogue;
struct DeepSkyCatalogue;
struct DeepSkyObject;

// The sky's catalogues a name may be found in; either may be null.
struct SkyCatalogues {
    const StarCatalogue* stars = nullptr;
    const DeepSkyCatalogue* deepSky = nullptr;
};

struct NamedThing {
    enum class Kind { none, body, star, deepSky };
    Kind kind = Kind::none;
    int index = -1; // into bodies(), the stars or the deep-sky objects
};

// Every match of `query`, best first: the bodies of the Camera dialog's lists, then the deep-sky
// objects, then the stars, each group of equal match in that order, so that a body wins a tie. A
// blank query lists the bodies only. `names`, when given, receives the name of each result, in
// the same order.
std::vector<NamedThing> rankNamedThings(const irr::core::stringw& query, SkyCatalogues sky,
                                        std::vector<FindNames>* names = nullptr);

// The best match, or kind none when nothing matches or the query is blank.
NamedThing lookUpName(const irr::core::stringw& query, SkyCatalogues sky);

// A deep-sky object's names as Find ranks them: its common name as title (else its first
// designation), its designations and other names, Greek letters spelled out.
FindNames deepSkyFindNames(const DeepSkyObject& object);

// Every catalogue star's names as Find ranks them (starFindNames), made once per catalogue: Find
// ranks them at every key and the facts panel reads them at every frame.
const std::vector<FindNames>& catalogueStarNames(const StarCatalogue& stars);
