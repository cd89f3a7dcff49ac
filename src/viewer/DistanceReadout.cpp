// The distance read-out: the camera's scene distance from the Sun turned back into the true
// distance by the inverse of the scene's distance mapping (clock/SceneScale.h).
#include "viewer/DistanceReadout.h"

#include "clock/SceneScale.h"

#include <cstdio>
#include <cwchar>

using namespace irr;

namespace {

constexpr double millionKmPerAu = 149.6;
// The scene distance of 100 AU, from where on the read-out no longer counts.
constexpr f32 lastCountedScene = 7000.0f;

} // namespace

core::stringc formatDistance(f32 d) {
    if (!(d < lastCountedScene))
        return core::stringc("Sun: >15000 Mkm = 100 a.u.");
    return formatTrueDistance(auOfSceneDistance(d));
}

core::stringw formatFieldOfView(double degrees) {
    wchar_t text[32];
    if (degrees >= 2.0)
        swprintf(text, 32, L"FOV %.0f deg", degrees);
    else
        swprintf(text, 32, L"FOV %.1f'", degrees * 60.0);
    return core::stringw(text);
}

core::stringc formatTrueDistance(double au) {
    if (!(au < 100.0))
        return core::stringc("Sun: >15000 Mkm = 100 a.u.");
    char text[64];
    snprintf(text, sizeof(text), "Sun: %.0lf Mkm = %.2lf a.u.", au * millionKmPerAu, au);
    return core::stringc(text);
}
