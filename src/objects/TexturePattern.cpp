// The check and expansion of texture name patterns.
#include "objects/TexturePattern.h"

#include <cstdio>
#include <cstring>

namespace {

// The conversion character of a checked pattern's one conversion, or 0 when it has none.
// Returns false when the pattern is refused.
bool scanPattern(const char* pattern, char& conversion) {
    conversion = 0;
    if (!pattern)
        return false;
    for (const char* p = pattern; *p; ++p) {
        if (*p != '%')
            continue;
        ++p;
        if (*p == '%')
            continue;
        if (conversion)
            return false; // a second conversion
        while (*p && strchr("-+ #0", *p))
            ++p;
        for (int part = 0; part < 2; ++part) { // width, then precision after a "."
            if (part == 1) {
                if (*p != '.')
                    break;
                ++p;
            }
            int value = 0;
            for (; *p >= '0' && *p <= '9'; ++p) {
                value = value * 10 + (*p - '0');
                if (value > maxTextureNameLength)
                    return false;
            }
        }
        if (!*p || !strchr("diuxXo", *p))
            return false;
        conversion = *p;
    }
    return true;
}

} // namespace

bool checkTexturePattern(const char* pattern) {
    char conversion;
    return scanPattern(pattern, conversion);
}

bool formatTextureName(const char* pattern, int number, irr::core::stringc& out) {
    out = "";
    char conversion;
    if (!scanPattern(pattern, conversion))
        return false;
    char text[maxTextureNameLength + 1];
    int length;
    // The pattern has passed the check: one integer conversion at most, so a non-literal format
    // is safe here, and the argument type matches the conversion.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    if (conversion == 'd' || conversion == 'i' || conversion == 0)
        length = snprintf(text, sizeof(text), pattern, number);
    else
        length = snprintf(text, sizeof(text), pattern, static_cast<unsigned>(number));
#pragma GCC diagnostic pop
    if (length < 0 || length > maxTextureNameLength)
        return false;
    out = text;
    return true;
}
