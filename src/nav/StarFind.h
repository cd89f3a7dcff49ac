// Stars as things Find can name: each catalogue star's proper name, its Bayer and Flamsteed
// designations spelled in Latin letters ("alpha CMa", "61 Cyg A") and its Hipparcos number
// ("HIP 32349"), in the form Find ranks.
#pragma once

#include "nav/FindRanking.h"

#include <string>

struct StarCatalogue;
struct CatalogueStar;

// One entry per star of the catalogue, in its order: the title is the proper name, else the
// first designation, else "HIP n" (else "Star n" for a star without a number).
std::vector<FindNames> starFindNames(const StarCatalogue& catalogue);

// A designation of the catalogue (UTF-8, "α1 Cen") with its Greek letter spelled out
// ("alpha1 Cen"); other characters are kept.
std::string latinDesignation(const std::string& utf8);

// The star's J2000 right ascension and declination in degrees, from its scene direction.
void starEquatorial(const CatalogueStar& star, double& raDeg, double& decDeg);

// The stars with a proper name brighter than `faintest` (magnitude), brightest first: the index
// in the catalogue and the name.
std::vector<std::pair<int, std::string>> namedStarsBrighterThan(const StarCatalogue& catalogue,
                                                                float faintest);
