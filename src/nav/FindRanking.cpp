// Ranking of the findable names against the typed text: literal matches, then near misses.
#include "nav/FindRanking.h"

#include <algorithm>

using namespace irr;

namespace {

// The letters and digits of a name or query, case-folded, with the marks between words dropped
// (people write "Hale Bopp", "C/1995 O1" and "c1995o1" alike), and where its words begin.
struct Folded {
    std::vector<u32> letters;
    std::vector<size_t> wordStarts;
};

bool isMark(u32 c) {
    switch (c) {
    case ' ':
    case '\t':
    case '-':
    case '/':
    case '(':
    case ')':
    case '.':
    case ',':
    case '_':
    case '\'':
        return true;
    default:
        return false;
    }
}

void append(Folded& folded, u32 c, bool& afterMark) {
    if (isMark(c)) {
        afterMark = true;
        return;
    }
    if (afterMark || folded.letters.empty())
        folded.wordStarts.push_back(folded.letters.size());
    afterMark = false;
    folded.letters.push_back((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);
}

// A Greek letter typed ("α CMa") is read as its name, the way the star names spell it.
Folded fold(const core::stringw& text) {
    Folded folded;
    bool afterMark = true;
    for (u32 i = 0; i < text.size(); ++i) {
        const char* spelled = greekLetterName(static_cast<u32>(text[i]));
        if (!spelled) {
            append(folded, static_cast<u32>(text[i]), afterMark);
            continue;
        }
        append(folded, static_cast<unsigned char>(*spelled), afterMark);
        while (*++spelled)
            folded.letters.push_back(static_cast<unsigned char>(*spelled));
    }
    return folded;
}

Folded fold(const core::stringc& text) {
    Folded folded;
    bool afterMark = true;
    for (u32 i = 0; i < text.size(); ++i)
        append(folded, static_cast<unsigned char>(text[i]), afterMark);
    return folded;
}

// A designation followed by the title, the way numbered bodies are written: "1 Ceres", "67P/...".
std::vector<u32> joined(const Folded& designation, const Folded& title) {
    std::vector<u32> both = designation.letters;
    both.insert(both.end(), title.letters.begin(), title.letters.end());
    return both;
}

TitleMatch literalMatch(const std::vector<u32>& query, const std::vector<u32>& name, bool within) {
    if (query.empty())
        return TitleMatch::prefix;
    if (query.size() > name.size())
        return TitleMatch::none;
    if (std::equal(query.begin(), query.end(), name.begin()))
        return query.size() == name.size() ? TitleMatch::exact : TitleMatch::prefix;
    if (within &&
        std::search(name.begin() + 1, name.end(), query.begin(), query.end()) != name.end())
        return TitleMatch::substring;
    return TitleMatch::none;
}

// The fewest typos that turn `query` into a beginning of name[from...], or limit + 1 when that
// takes more than `limit`: the edit distance with swaps of neighbours, least over the ends.
int prefixTypos(const std::vector<u32>& query, const std::vector<u32>& name, size_t from,
                int limit) {
    const size_t m = query.size();
    // A beginning longer than the query by more than `limit` takes more than `limit` deletions.
    const size_t n = std::min(name.size() - from, m + static_cast<size_t>(limit));
    if (m > n + static_cast<size_t>(limit))
        return limit + 1;
    const u32* text = name.data() + from;
    std::vector<int> older(n + 1), previous(n + 1), current(n + 1);
    for (size_t j = 0; j <= n; ++j)
        previous[j] = static_cast<int>(j);
    for (size_t i = 1; i <= m; ++i) {
        current[0] = static_cast<int>(i);
        for (size_t j = 1; j <= n; ++j) {
            const int change = previous[j - 1] + (query[i - 1] == text[j - 1] ? 0 : 1);
            current[j] = std::min({change, previous[j] + 1, current[j - 1] + 1});
            if (i > 1 && j > 1 && query[i - 1] == text[j - 2] && query[i - 2] == text[j - 1])
                current[j] = std::min(current[j], older[j - 2] + 1);
        }
        older.swap(previous);
        previous.swap(current);
    }
    return std::min(*std::min_element(previous.begin(), previous.end()), limit + 1);
}

TitleMatch typoMatch(const std::vector<u32>& query, const Folded& title) {
    const int allowance = typoAllowance(query.size());
    int fewest = allowance + 1;
    for (size_t start : title.wordStarts)
        fewest = std::min(fewest, prefixTypos(query, title.letters, start, allowance));
    if (fewest > allowance)
        return TitleMatch::none;
    if (fewest == 1)
        return TitleMatch::oneTypo;
    return fewest == 2 ? TitleMatch::twoTypos : TitleMatch::none;
}

TitleMatch matchFolded(const Folded& query, const FindNames& names) {
    const Folded title = fold(names.title);
    TitleMatch best = literalMatch(query.letters, title.letters, true);
    for (const core::stringc& designation : names.designations) {
        const Folded folded = fold(designation);
        best = std::min({best, literalMatch(query.letters, folded.letters, true),
                         literalMatch(query.letters, joined(folded, title), false)});
    }
    // A designation is a number: one a typo away names another body, so only titles get typos.
    return best != TitleMatch::none ? best : typoMatch(query.letters, title);
}

} // namespace

const char* greekLetterName(u32 c) {
    static const char* const names[] = {
        "alpha", "beta", "gamma", "delta", "epsilon", "zeta",    "eta", "theta", "iota",
        "kappa", "lambda", "mu",  "nu",    "xi",      "omicron", "pi",  "rho",   "sigma",
        "sigma", "tau",  "upsilon", "phi", "chi",     "psi",     "omega"};
    if (c >= 0x3B1 && c <= 0x3C9) // small alpha to omega, final sigma among them
        return names[c - 0x3B1];
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) // capitals; 0x3A2 is unassigned
        return names[c - 0x391];
    return nullptr;
}

int typoAllowance(size_t letters) {
    if (letters <= 3)
        return 0;
    return letters <= 7 ? 1 : 2;
}

bool blankQuery(const core::stringw& query) {
    return fold(query).letters.empty();
}

TitleMatch matchTitle(const core::stringw& query, const FindNames& names) {
    return matchFolded(fold(query), names);
}

std::vector<int> rankTitles(const core::stringw& query, const std::vector<FindNames>& names) {
    const Folded folded = fold(query);
    std::vector<TitleMatch> matches;
    for (const FindNames& entry : names)
        matches.push_back(matchFolded(folded, entry));
    std::vector<int> ranked;
    for (TitleMatch group : {TitleMatch::exact, TitleMatch::prefix, TitleMatch::substring,
                             TitleMatch::oneTypo, TitleMatch::twoTypos})
        for (int i = 0; i < static_cast<int>(names.size()); ++i)
            if (matches[i] == group)
                ranked.push_back(i);
    return ranked;
}
