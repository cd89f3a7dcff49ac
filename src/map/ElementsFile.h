// A whole file of one-line elements (MPCORB.DAT, CometEls.txt, JPL's lists): every line that
// holds a body is read, headers and blank lines are passed over, and the lines that look like
// elements but are malformed are counted with their numbers and what is wrong with them.
#pragma once

#include "map/ElementLines.h"

#include <istream>
#include <string>
#include <vector>

struct ElementsFileProblem {
    size_t lineNumber; // from 1
    std::string what;
};

struct ElementsFileContents {
    std::vector<ImportedBody> bodies;
    std::vector<ElementsFileProblem> problems; // the first few hundred; `malformed` counts all
    size_t malformed = 0;
    size_t lines = 0;
};

// Reads a stream of lines; a body fainter than maxMagnitude (absolute magnitude, when the line
// gives one) is passed over and not counted as a problem.
ElementsFileContents readElementsFile(std::istream& in, double maxMagnitude = 1e9);
