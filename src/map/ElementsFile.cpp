// Line by line through a file of elements.
#include "map/ElementsFile.h"

#include <cmath>

namespace {

constexpr size_t problemsKept = 200;

// MPCORB.DAT opens with a page of text and a row of dashes; JPL's lists with a header and a row
// of dashes. Lines without a digit in their first 30 columns hold no body.
bool holdsNoBody(const std::string& line) {
    const size_t head = line.size() < 30 ? line.size() : 30;
    for (size_t i = 0; i < head; ++i)
        if (line[i] >= '0' && line[i] <= '9')
            return false;
    return true;
}

bool isRule(const std::string& line) {
    return line.compare(0, 10, "----------") == 0;
}

} // namespace

ElementsFileContents readElementsFile(std::istream& in, double maxMagnitude) {
    ElementsFileContents contents;
    std::string line;
    ImportedBody body;
    bool seenRule = false;
    while (std::getline(in, line)) {
        ++contents.lines;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // What stood above the row of dashes under a file's heading was the heading.
        if (isRule(line) && !seenRule && contents.lines <= 100) {
            seenRule = true;
            contents.malformed = 0;
            contents.problems.clear();
            contents.bodies.clear();
            continue;
        }
        if (holdsNoBody(line))
            continue;
        const std::string problem = readElementLine(line, body);
        if (!problem.empty()) {
            ++contents.malformed;
            if (contents.problems.size() < problemsKept)
                contents.problems.push_back({contents.lines, problem});
            continue;
        }
        if (!(body.magnitude > maxMagnitude)) {
            body.sourceLine = line;
            contents.bodies.push_back(body);
        }
    }
    return contents;
}
