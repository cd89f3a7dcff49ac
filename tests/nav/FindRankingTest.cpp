// Find's ranking of titles for the typed text.
#include "nav/FindRanking.h"
#include "nav/StarFind.h"

#include <gtest/gtest.h>

using namespace irr;

namespace {

const std::vector<FindNames> titles = {{"Sun"},    {"Mercury"}, {"Earth"},  {"Moon"},  {"Mars"},
                                       {"Saturn"}, {"Titan"},   {"Tethys"}, {"Pluto"}, {"Io"}};

// Names as the shipped catalogue gives them, designations with them.
const std::vector<FindNames> minorTitles = {{"Jupiter", {}},
                                            {"Ceres", {"1"}},
                                            {"Hygiea", {"10"}},
                                            {"Eris", {"136199", "2003 UB313"}},
                                            {"Halley", {"1P"}},
                                            {"Churyumov-Gerasimenko", {"67P"}},
                                            {"Hale-Bopp", {"C/1995 O1"}},
                                            {"Swift-Tuttle", {"109P"}},
                                            {"Mimas", {}},
                                            {"Miranda", {}},
                                            {"Titan", {}},
                                            {"Titania", {}}};

std::vector<std::string> ranked(const wchar_t* query,
                                const std::vector<FindNames>& names = titles) {
    std::vector<std::string> found;
    for (int index : rankTitles(query, names))
        found.push_back(names[index].title.c_str());
    return found;
}

} // namespace

TEST(FindRanking, ExactMatchFirstThenPrefixesThenSubstrings) {
    struct Case {
        const wchar_t* query;
        std::vector<std::string> expected;
    } cases[] = {
        {L"sat", {"Saturn"}},
        {L"SATURN", {"Saturn"}},
        {L"  io ", {"Io"}},
        {L"m", {"Mercury", "Moon", "Mars"}},
        {L"t", {"Titan", "Tethys", "Earth", "Saturn", "Pluto"}},
        {L"ar", {"Earth", "Mars"}},
        {L"us", {}},
        {L"Moon", {"Moon"}},
        {L"o", {"Moon", "Pluto", "Io"}},
        {L"Marsx", {"Mars"}},  // one letter too many
        {L"\u00e9", {}},       // a letter no title holds
        {L"\u4e2d\u6587", {}}, // characters beyond 8 bits
        {L"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ranked(c.query), c.expected) << core::stringc(c.query).c_str();
}

TEST(FindRanking, TyposSpacesForHyphensAndDesignationsFindTheirBody) {
    struct Case {
        const wchar_t* query;
        std::vector<std::string> expected;
    } cases[] = {
        {L"jupitr", {"Jupiter"}},   // a letter missing
        {L"jupiterr", {"Jupiter"}}, // one too many
        {L"jupoter", {"Jupiter"}},  // a wrong one
        {L"jpuiter", {"Jupiter"}},  // two swapped
        {L"jupytr", {}},            // two typos are too many for six letters
        {L"jpu", {}},               // and one is too many for three
        {L"swfit tutle", {"Swift-Tuttle"}},
        {L"churymov gerasimenko", {"Churyumov-Gerasimenko"}},
        {L"gerasimenco", {"Churyumov-Gerasimenko"}}, // from the start of any word
        {L"hale bopp", {"Hale-Bopp"}},
        {L" HALE  BOPP ", {"Hale-Bopp"}},
        {L"halebopp", {"Hale-Bopp"}},
        {L"67p", {"Churyumov-Gerasimenko"}},
        {L"67P/Churyumov-Gerasimenko", {"Churyumov-Gerasimenko"}},
        {L"67p churyu", {"Churyumov-Gerasimenko"}},
        {L"1P", {"Halley"}},
        {L"1p/halley", {"Halley"}},
        {L"(1) Ceres", {"Ceres"}},
        {L"1 ceres", {"Ceres"}},
        {L"C/1995 O1", {"Hale-Bopp"}},
        {L"c1995o1", {"Hale-Bopp"}},
        {L"1995 O1", {"Hale-Bopp"}},
        {L"2003 UB313", {"Eris"}},
        {L"136199 Eris", {"Eris"}},
        {L"1099p", {}}, // a designation a typo away is another body's
        {L"68p", {}},
        // The designation itself first, then those beginning with it, then those holding it.
        {L"1", {"Ceres", "Hygiea", "Eris", "Halley", "Swift-Tuttle", "Hale-Bopp"}},
        // Exact and prefix matches before near misses.
        {L"mima", {"Mimas", "Miranda"}},
        {L"titan", {"Titan", "Titania"}},
        {L"titanx", {"Titan", "Titania"}},
        {L"jupiterrr", {"Jupiter"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ranked(c.query, minorTitles), c.expected) << core::stringc(c.query).c_str();
}

TEST(FindRanking, OneTypoComesBeforeTwo) {
    const std::vector<FindNames> names = {{"Ganymede"}, {"Ganymedes"}};
    EXPECT_EQ(matchTitle(L"ganimedes", names[0]), TitleMatch::twoTypos);
    EXPECT_EQ(matchTitle(L"ganimedes", names[1]), TitleMatch::oneTypo);
    EXPECT_EQ(rankTitles(L"ganimedes", names), (std::vector<int>{1, 0}));
}

TEST(FindRanking, AnExactTitleComesBeforeLongerOnesThatBeginWithIt) {
    const std::vector<FindNames> names = {{"Marsupial"}, {"Mars"}, {"Mars Base"}};
    EXPECT_EQ(rankTitles(L"mars", names), (std::vector<int>{1, 0, 2}));
}

TEST(FindRanking, ABlankQueryListsEveryTitleInOrder) {
    EXPECT_EQ(rankTitles(L"", titles).size(), titles.size());
    EXPECT_EQ(rankTitles(L"   ", titles).front(), 0);
    EXPECT_TRUE(blankQuery(L"  "));
    EXPECT_FALSE(blankQuery(L" s "));
    EXPECT_TRUE(blankQuery(L" - / "));
}

// Star designations are kept spelled in Latin letters; a Greek letter typed is read as its name,
// and the catalogue's own (UTF-8) designations are spelled the same way.
TEST(FindRanking, GreekLettersAreFoundByEitherSpelling) {
    const std::vector<FindNames> stars = {{"Sirius", {"alpha CMa", "9 CMa", "HIP 32349"}},
                                          {"Rigil Kentaurus", {"alpha1 Cen"}},
                                          {"Hadar", {"beta Cen"}}};
    EXPECT_EQ(std::vector<std::string>{"Sirius"}, ranked(L"\x3b1 CMa", stars));
    EXPECT_EQ(std::vector<std::string>{"Sirius"}, ranked(L"ALPHA cma", stars));
    EXPECT_EQ(std::vector<std::string>{"Rigil Kentaurus"}, ranked(L"\x391\x31 Cen", stars));
    EXPECT_EQ(std::vector<std::string>{"Hadar"}, ranked(L"\x3b2 Cen", stars));
    EXPECT_EQ("alpha1 Cen", latinDesignation("\xce\xb1\x31 Cen"));
    EXPECT_EQ("omega Cen", latinDesignation("\xcf\x89 Cen"));
    EXPECT_EQ("61 Cyg A", latinDesignation("61 Cyg A"));
}
