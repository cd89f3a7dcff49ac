// Selection marker, hover outline and hint.
#include "nav/NavMarks.h"

#include "base/AppContext.h"
#include "nav/CameraRig.h"
#include "nav/NavPanel.h"
#include "nav/NavState.h"
#include "nav/ScreenClip.h"
#include "nav/SkyObjects.h"
#include "objects/StarCatalogue.h"

#include <algorithm>
#include <cmath>

using namespace irr;

namespace {

const video::SColor markerColour(230, 255, 200, 70);
const video::SColor outlineColour(200, 150, 200, 255);
const video::SColor plateColour(170, 10, 20, 40);
const video::SColor nameColour(255, 240, 245, 255);

// A line over the scene, left out where it would cross the interface.
void drawLineOffPanels(const ScreenSegment& line, const std::vector<core::rect<s32>>& panels,
                       video::SColor colour) {
    for (const ScreenSegment& part : clipOutside(line, panels))
        appContext.driver->draw2DLine(core::position2d<s32>(static_cast<s32>(std::lround(part.x0)),
                                                            static_cast<s32>(std::lround(part.y0))),
                                      core::position2d<s32>(static_cast<s32>(std::lround(part.x1)),
                                                            static_cast<s32>(std::lround(part.y1))),
                                      colour);
}

void drawCorner(s32 x, s32 y, s32 dx, s32 dy, s32 length,
                const std::vector<core::rect<s32>>& panels) {
    const f32 fx = static_cast<f32>(x);
    const f32 fy = static_cast<f32>(y);
    drawLineOffPanels({fx, fy, fx + dx * length, fy}, panels, markerColour);
    drawLineOffPanels({fx, fy, fx, fy + dy * length}, panels, markerColour);
}

// A ring of `segments` straight pieces.
void drawRingOffPanels(f32 cx, f32 cy, f32 radius, s32 segments,
                       const std::vector<core::rect<s32>>& panels) {
    constexpr f32 twoPi = 6.2831853f;
    for (s32 i = 0; i < segments; ++i) {
        const f32 a = twoPi * i / segments;
        const f32 b = twoPi * (i + 1) / segments;
        drawLineOffPanels({cx + radius * std::sin(a), cy + radius * std::cos(a),
                           cx + radius * std::sin(b), cy + radius * std::cos(b)},
                          panels, outlineColour);
    }
}

// Text on a dark plate, kept inside the window.
void drawPlate(gui::IGUIFont* font, const core::stringw& text, core::position2d<s32> at) {
    const core::dimension2d<u32> size = font->getDimension(text.c_str());
    const core::dimension2d<u32> screen = appContext.driver->getScreenSize();
    const s32 width = static_cast<s32>(size.Width) + 8;
    const s32 height = static_cast<s32>(size.Height) + 4;
    at.X = std::clamp(at.X, 0, std::max(0, static_cast<s32>(screen.Width) - width));
    at.Y = std::clamp(at.Y, 0, std::max(0, static_cast<s32>(screen.Height) - height));
    const core::rect<s32> plate(at.X, at.Y, at.X + width, at.Y + height);
    appContext.driver->draw2DRectangle(plateColour, plate);
    font->draw(
        text,
        core::rect<s32>(at.X + 4, at.Y + 2, plate.LowerRightCorner.X, plate.LowerRightCorner.Y),
        nameColour);
}

// The selected star's point, as a disc of no size: it stands at infinity in its direction.
BodyDisc selectedStarDisc(const ScreenView& view) {
    BodyDisc disc;
    const SkyCatalogues sky = skyCatalogues();
    if (cameraRig.galaxyView || !sky.stars || nav.selectedStar < 0 ||
        nav.selectedStar >= static_cast<int>(sky.stars->stars.size()))
        return disc;
    const Vec3d direction = sky.stars->stars[static_cast<size_t>(nav.selectedStar)].direction;
    const ScreenPoint point = projectDirection(view, direction);
    disc.x = point.x;
    disc.y = point.y;
    disc.inFront = point.inFront;
    return disc;
}

} // namespace

void drawSelectionMarker(const ScreenView& view, const std::vector<BodyDisc>& discs) {
    const bool body = nav.selected >= 0 && nav.selected < static_cast<int>(discs.size());
    const BodyDisc disc = body ? discs[nav.selected] : selectedStarDisc(view);
    if (!disc.inFront || disc.radius > 4000.0f)
        return;
    const s32 r = std::max(10, static_cast<s32>(disc.radius) + 6);
    const s32 length = std::max(4, r / 3);
    const s32 x = static_cast<s32>(disc.x);
    const s32 y = static_cast<s32>(disc.y);
    const std::vector<core::rect<s32>> panels = interfaceAreas();
    drawCorner(x - r, y - r, 1, 1, length, panels);
    drawCorner(x + r, y - r, -1, 1, length, panels);
    drawCorner(x - r, y + r, 1, -1, length, panels);
    drawCorner(x + r, y + r, -1, -1, length, panels);
}

void drawHoverOutline(const std::vector<BodyDisc>& discs) {
    if (nav.hovered < 0 || nav.hovered >= static_cast<int>(discs.size()))
        return;
    const BodyDisc& disc = discs[nav.hovered];
    if (!disc.inFront || disc.radius > 4000.0f)
        return;
    const s32 r = std::max(6, static_cast<s32>(disc.radius) + 3);
    const f32 cx = static_cast<f32>(static_cast<s32>(disc.x));
    const f32 cy = static_cast<f32>(static_cast<s32>(disc.y));
    const s32 segments = std::clamp(r, 16, 96);
    const std::vector<core::rect<s32>> panels = interfaceAreas();
    drawRingOffPanels(cx, cy, static_cast<f32>(r), segments, panels);
    drawRingOffPanels(cx, cy, static_cast<f32>(r + 1), segments, panels);
}

void drawHint(gui::IGUIFont* font) {
    if (nav.hint.empty() || !font)
        return;
    if (static_cast<s32>(navRealTimeMs() - nav.hintUntilMs) >= 0) {
        nav.hint = L"";
        return;
    }
    const core::dimension2d<u32> screen = appContext.driver->getScreenSize();
    const core::dimension2d<u32> size = font->getDimension(nav.hint.c_str());
    // A notice of several lines grows upwards, clear of the read-outs at the bottom.
    const s32 top = std::min(static_cast<s32>(screen.Height) - 80,
                             static_cast<s32>(screen.Height) - 66 - static_cast<s32>(size.Height));
    drawPlate(font, nav.hint,
              core::position2d<s32>(static_cast<s32>(screen.Width - size.Width) / 2 - 4, top));
}
