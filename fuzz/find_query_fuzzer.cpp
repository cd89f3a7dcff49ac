// Fuzzes Find's ranking, which takes whatever the user types into the field. The first byte
// splits the input: that many bytes (at most the rest) make an 8-bit name, the remainder the
// typed text as 32-bit characters. The name is a title and designations after it, each after a
// '|'. The ranking must list exactly the matching names, each once, exact matches before
// prefixes before substrings before one typo before two; and it must not care for letter case
// nor for a hyphen typed as a space.
#include "nav/FindRanking.h"

#include <cstdint>
#include <cstring>
#include <vector>

using namespace irr;

namespace {

FindNames namesOf(const char* bytes, size_t length) {
    FindNames names;
    std::vector<core::stringc> parts(1);
    for (size_t i = 0; i < length; ++i) {
        if (bytes[i] == '|')
            parts.emplace_back();
        else
            parts.back().append(bytes[i]);
    }
    names.title = parts[0];
    names.designations.assign(parts.begin() + 1, parts.end());
    return names;
}

core::stringw queryOf(const uint8_t* data, size_t size) {
    core::stringw query;
    for (size_t at = 0; at + 4 <= size; at += 4) {
        u32 character = 0;
        memcpy(&character, data + at, 4);
        if (character != 0)
            query.append(static_cast<wchar_t>(character));
    }
    return query;
}

// The query as another user would type it: in capitals, with spaces for hyphens.
core::stringw retyped(const core::stringw& query) {
    core::stringw other = query;
    for (u32 i = 0; i < other.size(); ++i) {
        if (other[i] == L'-')
            other[i] = L' ';
        else if (other[i] >= L'a' && other[i] <= L'z')
            other[i] = other[i] - L'a' + L'A';
    }
    return other;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    size_t nameLength = data[0];
    ++data;
    --size;
    if (nameLength > size)
        nameLength = size;
    std::vector<FindNames> names = {{"Sun"},  {"Saturn"}, {"Io"},
                                    {"Moon"}, {""},       {"Hale-Bopp", {"C/1995 O1"}}};
    names.push_back(namesOf(reinterpret_cast<const char*>(data), nameLength));
    const core::stringw query = queryOf(data + nameLength, size - nameLength);
    const std::vector<int> ranked = rankTitles(query, names);
    std::vector<bool> listed(names.size(), false);
    int lastGroup = 0;
    for (int index : ranked) {
        if (index < 0 || index >= static_cast<int>(names.size()) || listed[index])
            __builtin_trap();
        listed[index] = true;
        const TitleMatch match = matchTitle(query, names[index]);
        const int group = static_cast<int>(match);
        if (match == TitleMatch::none || group < lastGroup)
            __builtin_trap();
        lastGroup = group;
    }
    const core::stringw other = retyped(query);
    for (size_t i = 0; i < names.size(); ++i) {
        const TitleMatch match = matchTitle(query, names[i]);
        if ((!listed[i] && match != TitleMatch::none) || matchTitle(other, names[i]) != match)
            __builtin_trap();
    }
    return 0;
}
