// Fuzzes the reader of the packed star catalogue (sky/stars.dat): whatever the bytes, it returns
// stars of unit direction and a magnitude in range, and figure lines, names and designations that
// point at them.
#include "FuzzEngine.h"
#include "objects/StarCatalogue.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    silenceStdout();
    const StarCatalogue catalogue = readStarCatalogue(data, size, "sky/stars.dat");
    const int count = static_cast<int>(catalogue.stars.size());
    for (const CatalogueStar& star : catalogue.stars)
        if (!(std::fabs(star.direction.getLength() - 1.0) < 1e-9) || !(star.magnitude >= -2.0f) ||
            !(star.magnitude <= 16.0f) || !std::isfinite(star.colourIndex))
            __builtin_trap();
    for (const ConstellationFigure& figure : catalogue.constellations)
        for (const auto& line : figure.lines)
            if (line.first < 0 || line.first >= count || line.second < 0 || line.second >= count)
                __builtin_trap();
    for (const auto& name : catalogue.names)
        if (name.first < 0 || name.first >= count)
            __builtin_trap();
    for (const auto& designation : catalogue.designations)
        if (designation.first < 0 || designation.first >= count)
            __builtin_trap();
    return 0;
}
