// What a typed name stands for: a listed body or a catalogue star, ranked the way Find ranks them,
// for Find and for the command line's --print-object.
#pragma once

#include "nav/FindRanking.h"

#include <vector>

struct StarCatalogue;

struct NamedThing {
    enum class Kind { none, body, star };
    Kind kind = Kind::none;
    int index = -1; // into bodies() or the catalogue's stars
};

// Every match of `query`, best first: the bodies of the Camera dialog's lists, then the stars of
// `stars` (which may be null), each group of equal match in that order, so that a body wins a tie
// with a star. A blank query lists the bodies only. `names`, when given, receives the name of
// each result, in the same order.
std::vector<NamedThing> rankNamedThings(const irr::core::stringw& query, const StarCatalogue* stars,
                                        std::vector<FindNames>* names = nullptr);

// The best match, or kind none when nothing matches or the query is blank.
NamedThing lookUpName(const irr::core::stringw& query, const StarCatalogue* stars);
