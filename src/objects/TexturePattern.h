// Texture name patterns of point clouds: printf-style names such as "star%d.png" that come from
// map files. A pattern is checked before it ever reaches a formatting call.
#pragma once

#include <irrlicht.h>

// Longest texture name a pattern may expand to.
constexpr int maxTextureNameLength = 255;

// True for literal text, "%%", and at most one integer conversion (%d %i %u %x %X %o) with the
// flags "-+ #0", a width and a precision of at most 255 each. Everything else is refused: other
// conversions, a second conversion, "*", length modifiers, a "%" at the end, a null pattern.
bool checkTexturePattern(const char* pattern);

// The pattern filled with number. False, with out emptied, when the pattern fails the check or
// the name would be longer than maxTextureNameLength characters.
bool formatTextureName(const char* pattern, int number, irr::core::stringc& out);
