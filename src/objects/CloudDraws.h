// The whole-number arithmetic of point cloud generation: spans and guarded remainders.
#pragma once

#include <irrlicht.h>

// The spans of a cloud's ranges, each truncated toward zero (brightness in 1/255 steps).
struct CloudSpans {
    irr::s32 radius;
    irr::s32 height;
    irr::s32 bright;
    irr::s32 brightBase;
};

// Truncates toward zero; values beyond the s32 range are held at its ends instead of overflowing.
irr::s32 truncateToS32(double value);

// draw mod divisor with the sign of the draw. A divisor of 0 gives 0: the draw has been made all
// the same, so the order of all later draws is kept.
inline irr::s32 remainderOf(int draw, irr::s32 divisor) {
    return divisor == 0 ? 0 : draw % divisor;
}
