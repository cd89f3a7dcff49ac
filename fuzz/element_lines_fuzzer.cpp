// Fuzzes the reader of one-line element files (MPCORB.DAT, CometEls.txt, JPL's lists): whatever
// the text, every body kept has a name and a closed orbit with a finite place, and every problem
// names a line of the input.
#include "FuzzEngine.h"
#include "map/ElementsFile.h"

#include <cmath>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    silenceStdout();
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const ElementsFileContents read = readElementsFile(in);
    for (const ImportedBody& body : read.bodies) {
        const Vec3d place = keplerPosition(body.elements, body.elements.epochJd + 1000.0);
        if (body.name.empty() || !checkElements(body.elements).empty() ||
            !std::isfinite(place.X + place.Y + place.Z))
            __builtin_trap();
    }
    if (read.malformed > read.lines || read.problems.size() > read.malformed)
        __builtin_trap();
    for (const ElementsFileProblem& p : read.problems)
        if (p.lineNumber < 1 || p.lineNumber > read.lines || p.what.empty())
            __builtin_trap();
    return 0;
}
