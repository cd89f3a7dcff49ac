// The order in which Find lists the bodies for what the user typed.
#pragma once

#include <irrlicht.h>

#include <vector>

// A findable body's names: its title and the designations it is also known by ("67P", "1" for
// (1) Ceres, "C/1995 O1").
struct FindNames {
    irr::core::stringc title;
    std::vector<irr::core::stringc> designations = {};
};

// From the best match to none. A typo is a letter missing, extra, wrong or swapped with the next.
enum class TitleMatch { exact, prefix, substring, oneTypo, twoTypos, none };

// How `names` match `query`. Letter case (A to Z) is ignored, and so are spaces and the marks
// that designations and names are written with (- / ( ) . , _ '), so "hale bopp" is "Hale-Bopp"
// and "(1) Ceres" is "1 Ceres". The title, a designation, or a designation followed by the
// title ("67P/Churyumov-Gerasimenko") match exactly, at their start or (title and designation)
// within; the title, from the start of any of its words, also with as many typos as the query's
// length allows (typoAllowance). Names are 8-bit text; a character of the query that no name
// byte can be never matches.
TitleMatch matchTitle(const irr::core::stringw& query, const FindNames& names);

// Typos tolerated in a query of `letters` letters and digits: none up to 3, so that short
// queries do not match everything, one up to 7, then two.
int typoAllowance(size_t letters);

// The Latin name of a Greek letter (U+03B1 "alpha" ... U+03C9 "omega", and the capitals), or
// null for any other character: star designations are found by either spelling.
const char* greekLetterName(irr::u32 c);

// True when the query holds nothing but spaces and marks.
bool blankQuery(const irr::core::stringw& query);

// Indices into `names` of the matching ones, best match group first (exact, prefix, substring,
// one typo, two typos); in the order of `names` within each group. A blank query lists every
// body.
std::vector<int> rankTitles(const irr::core::stringw& query, const std::vector<FindNames>& names);
