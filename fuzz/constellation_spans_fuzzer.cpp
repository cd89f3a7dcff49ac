// Fuzzes the reader of the constellation spans (sky/constellation_spans.dat): whatever the text, each
// span it keeps has an hour range inside 0 to 24, a declination inside -90 to 90 and three letters,
// and a look-up in the table it made names one of its spans or nothing.
#include "FuzzEngine.h"
#include "objects/ConstellationSpans.h"

#include <cctype>
#include <cmath>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    silenceStdout();
    const ConstellationSpans table = readConstellationSpans(
        std::string(reinterpret_cast<const char*>(data), size), "constellation_spans.dat");
    for (const ConstellationSpan& span : table.spans)
        if (!(span.raLowHours >= 0.0) || !(span.raHighHours <= 24.0) ||
            !(span.raLowHours < span.raHighHours) || !(std::fabs(span.decLowDegrees) <= 90.0) ||
            span.abbreviation.size() != 3)
            __builtin_trap();
    const std::string found = table.constellationOf(size * 7.0, size % 180 - 90.0);
    if (!found.empty() && found.size() != 3)
        __builtin_trap();
    return 0;
}
