// Splitting and reading the fields of the theories' files.
#include "clock/TheoryText.h"

#include <cctype>
#include <charconv>
#include <cmath>

std::vector<std::string> splitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, ','))
        fields.push_back(field);
    if (!line.empty() && line.back() == ',')
        fields.emplace_back();
    return fields;
}

std::string trimmed(const std::string& text) {
    size_t first = 0, last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first])))
        ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1])))
        --last;
    return text.substr(first, last - first);
}

std::string quoted(const std::string& text) {
    constexpr size_t most = 40;
    std::string out = "\"";
    for (size_t i = 0; i < text.size() && i < most; ++i)
        out += std::isprint(static_cast<unsigned char>(text[i])) ? text[i] : '?';
    return out + (text.size() > most ? "...\"" : "\"");
}

bool readNumber(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    auto [next, problem] = std::from_chars(text.data(), end, value);
    return problem == std::errc() && next == end && std::isfinite(value);
}
