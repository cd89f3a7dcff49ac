// Fuzzes the tour reader (--tour FILE). Every problem names a line and a column within it in
// printable words; every step comes from a line of the file, in order, with finite numbers.
#include "record/TourScript.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

bool fixedZone = [] {
    setenv("TZ", "UTC", 1);
    tzset();
    return true;
}();

const TourNames names{[](const std::string& name) { return name == "Earth" || name == "Io"; },
                      [](const std::string& name) { return name == "view.orbits"; }};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<TourProblem> problems;
    const std::vector<TourStep> steps = readTour(text, names, problems);
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    for (const TourProblem& problem : problems) {
        if (problem.line < 1 || problem.line > lines || problem.column < 1 ||
            problem.column > static_cast<int>(longestTourLine) + 1 || problem.what.empty())
            __builtin_trap();
        for (char c : problem.what)
            if (!std::isprint(static_cast<unsigned char>(c)))
                __builtin_trap();
    }
    int previous = 0;
    for (const TourStep& step : steps) {
        if (step.line <= previous || step.line > lines || !std::isfinite(step.number) ||
            !std::isfinite(step.degrees) || !std::isfinite(step.jdUt))
            __builtin_trap();
        previous = step.line;
    }
    return 0;
}
