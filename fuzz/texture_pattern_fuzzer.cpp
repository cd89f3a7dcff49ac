// Fuzzes the texture name pattern check, which stands between a map file's text and snprintf.
// The first four bytes are the texture number, the rest the pattern. glibc's own format parser
// is the independent judge: an accepted pattern may take at most one plain int argument.
#include "objects/TexturePattern.h"

#include <cstring>
#include <printf.h>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int number = 0;
    if (size >= sizeof(number)) {
        memcpy(&number, data, sizeof(number));
        data += sizeof(number);
        size -= sizeof(number);
    }
    const std::string pattern(reinterpret_cast<const char*>(data), size);
    const bool accepted = checkTexturePattern(pattern.c_str());
    if (accepted) {
        int types[4];
        const size_t arguments = parse_printf_format(pattern.c_str(), 4, types);
        if (arguments > 1 || (arguments == 1 && types[0] != PA_INT))
            __builtin_trap();
    }
    irr::core::stringc name = "old";
    const bool made = formatTextureName(pattern.c_str(), number, name);
    if (made ? !accepted || name.size() > maxTextureNameLength : !name.empty())
        __builtin_trap();
    return 0;
}
