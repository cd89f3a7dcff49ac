// The promise every moon-theory file reader keeps when it refuses a file.
#include "TheoryFileCheck.h"

#include <algorithm>
#include <cctype>

void checkTheoryRefusal(const std::string& text, const TheoryFileError& error) {
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    if (error.line < 1 || error.line > lines || error.message.empty())
        __builtin_trap();
    for (char c : error.message)
        if (!std::isprint(static_cast<unsigned char>(c)))
            __builtin_trap();
}
