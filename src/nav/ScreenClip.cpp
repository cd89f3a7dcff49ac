// Cutting segments out of rectangles: each rectangle removes one interval of the segment's
// parameter (Liang-Barsky), and what is left of 0..1 is drawn.
#include "nav/ScreenClip.h"

#include <algorithm>

using namespace irr;

namespace {

struct Interval {
    f32 from, to;
};

// Narrows [from, to] to where p + t d >= low and p + t d <= high; false when that is empty.
bool narrow(f32 p, f32 d, f32 low, f32 high, Interval& t) {
    if (d == 0.0f)
        return p >= low && p < high;
    f32 a = (low - p) / d;
    f32 b = (high - p) / d;
    if (a > b)
        std::swap(a, b);
    t.from = std::max(t.from, a);
    t.to = std::min(t.to, b);
    return t.from < t.to;
}

// Where the segment runs inside the area, as a parameter interval; false when it misses it.
bool insideInterval(const ScreenSegment& s, const core::rect<s32>& area, Interval& t) {
    t = {0.0f, 1.0f};
    // A pixel column x covers x to x + 1; the area's lower right corner is outside it.
    const f32 left = static_cast<f32>(area.UpperLeftCorner.X);
    const f32 right = static_cast<f32>(area.LowerRightCorner.X);
    const f32 top = static_cast<f32>(area.UpperLeftCorner.Y);
    const f32 bottom = static_cast<f32>(area.LowerRightCorner.Y);
    return narrow(s.x0, s.x1 - s.x0, left, right, t) && narrow(s.y0, s.y1 - s.y0, top, bottom, t);
}

ScreenSegment part(const ScreenSegment& s, f32 from, f32 to) {
    const f32 dx = s.x1 - s.x0;
    const f32 dy = s.y1 - s.y0;
    return {s.x0 + from * dx, s.y0 + from * dy, s.x0 + to * dx, s.y0 + to * dy};
}

} // namespace

std::vector<ScreenSegment> clipOutside(const ScreenSegment& segment,
                                       const std::vector<core::rect<s32>>& areas) {
    std::vector<Interval> cut;
    for (const core::rect<s32>& area : areas) {
        Interval t;
        if (insideInterval(segment, area, t))
            cut.push_back(t);
    }
    std::sort(cut.begin(), cut.end(),
              [](const Interval& a, const Interval& b) { return a.from < b.from; });
    std::vector<ScreenSegment> kept;
    f32 at = 0.0f;
    for (const Interval& t : cut) {
        if (t.from > at)
            kept.push_back(part(segment, at, t.from));
        at = std::max(at, t.to);
    }
    if (at < 1.0f)
        kept.push_back(part(segment, at, 1.0f));
    return kept;
}
