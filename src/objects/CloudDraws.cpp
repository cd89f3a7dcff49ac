// Saturating truncation for the spans of point cloud ranges.
#include "objects/CloudDraws.h"

#include <cstdint>

irr::s32 truncateToS32(double value) {
    if (value != value)
        return 0;
    if (value <= -2147483648.0)
        return INT32_MIN;
    if (value >= 2147483647.0)
        return INT32_MAX;
    return static_cast<irr::s32>(value);
}
