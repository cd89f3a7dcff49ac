// Fuzzes the view text's reader (--view, a pasted view, a picture's text). Every problem names a
// column within the text (or just past it) in printable words; a view read without problems
// writes a text that reads back to the same text.
#include "record/ViewText.h"

#include <cctype>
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ViewText view;
    std::vector<ViewTextProblem> problems;
    const bool ok = parseViewText(text, view, problems);
    if (ok != problems.empty())
        __builtin_trap();
    for (const ViewTextProblem& problem : problems) {
        if (problem.column < 1 || static_cast<size_t>(problem.column) > size + 1 ||
            problem.what.empty())
            __builtin_trap();
        for (char c : problem.what)
            if (!std::isprint(static_cast<unsigned char>(c)))
                __builtin_trap();
    }
    if (!ok)
        return 0;
    const std::string written = formatViewText(view);
    ViewText back;
    std::vector<ViewTextProblem> again;
    if (!parseViewText(written, back, again) || formatViewText(back) != written)
        __builtin_trap();
    return 0;
}
