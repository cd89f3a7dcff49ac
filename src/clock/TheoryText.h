// The pieces of the moon theories' coefficient files: comma-separated fields, '#' comments,
// numbers read without regard to the locale.
#pragma once

#include <sstream>
#include <string>
#include <vector>

// The fields of a line split at commas (an empty last field counts).
std::vector<std::string> splitFields(const std::string& line);

// The text without blanks at either end.
std::string trimmed(const std::string& text);

// A piece of the file in double quotes for an error line: printable, at most 40 characters of it
// (a damaged file may hold any bytes), the rest cut to "...".
std::string quoted(const std::string& text);

// A finite number filling the whole text.
bool readNumber(const std::string& text, double& value);

// Calls row(fields, line number) for every line that is not blank nor a comment, until it
// returns false; returns the number of lines of the text.
template <typename Row> int forEachRow(const std::string& text, Row row) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        line = trimmed(line);
        if (line.empty() || line[0] == '#')
            continue;
        if (!row(splitFields(line), number))
            break;
    }
    return number;
}
