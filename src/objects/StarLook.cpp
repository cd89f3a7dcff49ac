// Star colours and sizes. The colours are those of Mitchell Charity's table "What color are the
// stars?" (vendian.org/mncharity/dir3/starcolor/, blackbody colours of the spectral classes O5,
// B5, A5, F5, G5, K5 and M5 for a D65 white), placed at the classes' mean B-V indices of main
// sequence stars and interpolated between them.
#include "objects/StarLook.h"

#include <algorithm>

using namespace irr;

namespace {

struct ColourStop {
    float colourIndex;
    u8 red, green, blue;
};

constexpr ColourStop colourStops[] = {
    {-0.33f, 155, 176, 255}, {-0.17f, 170, 191, 255}, {0.15f, 202, 215, 255},
    {0.44f, 248, 247, 255},  {0.68f, 255, 244, 234},  {1.15f, 255, 210, 161},
    {1.60f, 255, 204, 111},
};
constexpr int stopCount = sizeof(colourStops) / sizeof(colourStops[0]);

u32 blend(u8 from, u8 to, float share) {
    return static_cast<u32>(from + (to - from) * share + 0.5f);
}

// The faintest stars drawn, and the magnitudes where a point grows to 2 and 3 pixels.
constexpr float faintest = 6.5f, twoPixels = 2.5f, threePixels = 0.5f;
// Stars brighter than this get a glow.
constexpr float glowLimit = 1.5f;

} // namespace

video::SColor starColour(float colourIndex) {
    if (!(colourIndex > colourStops[0].colourIndex)) // also a NaN
        return video::SColor(255, colourStops[0].red, colourStops[0].green, colourStops[0].blue);
    for (int i = 1; i < stopCount; ++i) {
        const ColourStop& a = colourStops[i - 1];
        const ColourStop& b = colourStops[i];
        if (colourIndex <= b.colourIndex) {
            const float share = (colourIndex - a.colourIndex) / (b.colourIndex - a.colourIndex);
            return video::SColor(255, blend(a.red, b.red, share), blend(a.green, b.green, share),
                                 blend(a.blue, b.blue, share));
        }
    }
    const ColourStop& last = colourStops[stopCount - 1];
    return video::SColor(255, last.red, last.green, last.blue);
}

// Each step of 2.5 magnitudes is a tenth of the light; the eye and the screen compress that, so
// the single-pixel stars fade linearly in magnitude from full at 2.5 to a third at 6.5, fainter
// ones staying at a third rather than vanishing.
StarPoint starPoint(float magnitude) {
    StarPoint point{1, 1.0f, 0.0f};
    if (!(magnitude > threePixels)) // also a NaN
        point.size = 3;
    else if (magnitude <= twoPixels)
        point.size = 2;
    else
        point.brightness =
            std::max(1.0f - (magnitude - twoPixels) / (faintest - twoPixels) * 0.67f, 0.33f);
    if (!(magnitude >= glowLimit))
        point.glow = 0.4f + 0.35f * (glowLimit - std::max(magnitude, -1.5f));
    return point;
}
