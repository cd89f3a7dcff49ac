// Choosing, placing, fading and drawing the body labels.
#include "nav/BodyLabels.h"

#include "base/AppContext.h"
#include "map/ObjectLookup.h"
#include "nav/BodyCatalog.h"
#include "nav/CameraRig.h"
#include "nav/LabelStyle.h"
#include "nav/NavPanel.h"
#include "nav/NavState.h"
#include "nav/SkyObjects.h"
#include "nav/StarFind.h"
#include "objects/StarCatalogue.h"

#include <algorithm>
#include <cmath>

using namespace irr;

namespace {

struct LabelState {
    core::stringw text;
    s32 width = 0;
    s32 height = 0;
    float opacity = 0.0f;
    int side = -1;
    // Minor bodies get a smaller, fainter label and yield to every other one.
    bool minor = false;
    gui::IGUIFont* font = nullptr;
};

// The bodies' labels by catalogue index, then the named stars' (labelledStars[k] has label
// bodies().size() + k).
std::vector<LabelState> labels;
std::vector<int> labelledStars; // catalogue star indices, brightest first
gui::IGUIFont* labelFont = nullptr;
// The hovered body whose label is the tag beside the pointer on this frame, or -1.
int tagBody = -1;

// The tag: the label's text on a dark plate, this far from the pointer's tip.
constexpr float tagGap = 12.0f;
constexpr s32 tagPadX = 4, tagPadY = 2;
const video::SColor tagPlate(170, 10, 20, 40);
const video::SColor tagText(255, 240, 245, 255);

// Named stars down to this magnitude may carry labels; the field of view decides how many do.
constexpr float faintestLabelledStar = 4.5f;

// The faintest star labelled at a field of view (degrees): first-magnitude stars across a wide
// field, fainter ones as it narrows, as the eye picks out more.
float starLabelLimit(double fieldDegrees) {
    const double limit = 1.5 + 2.0 * std::log10(60.0 / std::max(fieldDegrees, 0.01));
    return static_cast<float>(std::clamp(limit, 1.5, static_cast<double>(faintestLabelledStar)));
}

bool isStarLabel(int label) {
    return label >= static_cast<int>(bodies().size());
}

// Discs larger than this are not kept clear of labels: a body filling the window would leave no
// room for any.
constexpr float largestObstacleDisc = 200.0f;

// Selected first, then bodies that orbit nothing (the Sun and the planets, the larger first), then
// moons (those of the selected body first, the larger first), then the minor bodies.
std::vector<int> priorityOrder() {
    std::vector<int> order;
    for (int i = 0; i < static_cast<int>(bodies().size()); ++i)
        if (bodies()[i].listedPosition > 0)
            order.push_back(i);
    std::vector<double> radius(bodies().size(), 0.0);
    for (int i : order)
        radius[i] = bodyRadius(bodies()[i]);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const bool selectedA = a == nav.selected;
        const bool selectedB = b == nav.selected;
        if (selectedA != selectedB)
            return selectedA;
        if (labels[a].minor != labels[b].minor)
            return labels[b].minor;
        const bool moonA = bodies()[a].parent >= 0;
        const bool moonB = bodies()[b].parent >= 0;
        if (moonA != moonB)
            return moonB;
        const bool ownA = moonA && bodies()[a].parent == nav.selected;
        const bool ownB = moonB && bodies()[b].parent == nav.selected;
        if (ownA != ownB)
            return ownA;
        return radius[a] > radius[b];
    });
    // The named stars last, brightest first.
    for (size_t k = 0; k < labelledStars.size(); ++k)
        order.push_back(static_cast<int>(bodies().size() + k));
    return order;
}

// The bodies' discs, then the labelled stars' points (no size, beyond every body).
std::vector<BodyDisc> labelDiscs(const ScreenView& view) {
    std::vector<BodyDisc> discs = bodyDiscs(view, riddenBody());
    const SkyCatalogues sky = skyCatalogues();
    for (size_t k = 0; k < labelledStars.size(); ++k) {
        BodyDisc point;
        point.body = static_cast<int>(bodies().size() + k);
        point.depth = view.farValue;
        if (sky.stars && labelledStars[k] < static_cast<int>(sky.stars->stars.size())) {
            const Vec3d direction =
                sky.stars->stars[static_cast<size_t>(labelledStars[k])].direction;
            const ScreenPoint p = projectDirection(view, direction);
            point.x = p.x;
            point.y = p.y;
            point.inFront = p.inFront;
        }
        discs.push_back(point);
    }
    return discs;
}

// A star's label while its point is in view, not behind a body's disc, and it is bright enough
// for the field.
bool starWanted(int label, const std::vector<BodyDisc>& discs) {
    const BodyDisc& point = discs[static_cast<size_t>(label)];
    const size_t star = static_cast<size_t>(label) - bodies().size();
    const SkyCatalogues sky = skyCatalogues();
    if (!point.inFront || !sky.stars ||
        !(sky.stars->stars[static_cast<size_t>(labelledStars[star])].magnitude <
          starLabelLimit(fieldOfViewDegrees())))
        return false;
    for (size_t i = 0; i < bodies().size(); ++i) {
        const BodyDisc& disc = discs[i];
        if (disc.inFront && std::hypot(disc.x - point.x, disc.y - point.y) < disc.radius + 2.0f)
            return false;
    }
    return true;
}

bool wanted(int body, const std::vector<BodyDisc>& discs, const ScreenView& view) {
    const BodyDisc& disc = discs[body];
    if (!nav.labelsVisible || cameraRig.galaxyView || !disc.inFront)
        return false;
    if (isStarLabel(body))
        return starWanted(body, discs);
    if (hiddenBehindAnother(discs, body))
        return false;
    const int parent = bodies()[body].parent;
    if (parent < 0 || body == nav.selected)
        return true;
    const double orbit = bodyCentre(bodies()[body]).getDistanceFrom(bodyCentre(bodies()[parent]));
    return projectedRadius(view, orbit, disc.depth) >= moonOrbitLabelPixels;
}

LabelRequest requestFor(int body, const BodyDisc& disc) {
    LabelRequest request;
    request.label = body;
    request.x = disc.x;
    request.y = disc.y;
    request.radius = std::min(disc.radius, 1e5f);
    request.width = labels[body].width;
    request.height = labels[body].height;
    request.preferredSide = labels[body].side;
    request.depth = disc.depth;
    return request;
}

// The hovered body's tag: placed first beside the pointer, clear of the interface only (depth 0:
// it is over every body), so that the other labels make room for it.
LabelRequest tagRequest(int body) {
    const core::position2d<s32> pointer = appContext.cursorControl->getPosition();
    LabelRequest request;
    request.label = body;
    request.x = static_cast<float>(pointer.X);
    request.y = static_cast<float>(pointer.Y);
    request.radius = tagGap;
    request.width = labels[body].width + 2 * tagPadX;
    request.height = labels[body].height + 2 * tagPadY;
    request.preferredSide = labelRight;
    request.depth = 0.0;
    return request;
}

int hoveredForTag() {
    const bool valid = nav.hovered >= 0 && nav.hovered < static_cast<int>(labels.size());
    return valid && !cameraRig.galaxyView && appContext.cursorControl ? nav.hovered : -1;
}

// The interface, and the discs of bodies: a label stays clear of the bodies in front of its own.
std::vector<LabelObstacle> obstacles(const std::vector<BodyDisc>& discs) {
    std::vector<LabelObstacle> areas;
    for (const core::rect<s32>& area : interfaceAreas())
        areas.push_back({area, -1.0});
    for (const BodyDisc& disc : discs) {
        if (!disc.inFront || disc.radius < 3.0f || disc.radius > largestObstacleDisc)
            continue;
        const s32 r = static_cast<s32>(disc.radius);
        const s32 x = static_cast<s32>(disc.x);
        const s32 y = static_cast<s32>(disc.y);
        areas.push_back({core::rect<s32>(x - r, y - r, x + r, y + r), disc.depth});
    }
    return areas;
}

} // namespace

void buildBodyLabels(gui::IGUIFont* font) {
    labelFont = font ? font : appContext.guienv->getBuiltInFont();
    labels.assign(bodies().size(), LabelState());
    for (int i = 0; i < static_cast<int>(bodies().size()); ++i) {
        labels[i].text = widenText(bodies()[i].title);
        labels[i].font = labelFont;
        if (bodies()[i].object) {
            labels[i].minor = bodyClassOf(*bodies()[i].object) == BodyClass::minor;
            labels[i].font = labelFontOf(*bodies()[i].object, labelFont);
        }
        const core::dimension2d<u32> size = labels[i].font->getDimension(labels[i].text.c_str());
        labels[i].width = static_cast<s32>(size.Width) + 1; // the shadow
        labels[i].height = static_cast<s32>(size.Height) + 1;
    }
    labelledStars.clear();
    const SkyCatalogues sky = skyCatalogues();
    if (!sky.stars)
        return;
    for (const auto& star : namedStarsBrighterThan(*sky.stars, faintestLabelledStar)) {
        labelledStars.push_back(star.first);
        LabelState label;
        label.text = widenText(star.second.c_str());
        label.font = labelFont;
        label.minor = true; // yields to every body, drawn fainter
        const core::dimension2d<u32> size = labelFont->getDimension(label.text.c_str());
        label.width = static_cast<s32>(size.Width) + 1;
        label.height = static_cast<s32>(size.Height) + 1;
        labels.push_back(label);
    }
}

std::vector<PlacedLabel> layoutBodyLabels(const ScreenView& view, double seconds) {
    if (labels.size() != bodies().size() + labelledStars.size())
        return {};
    const std::vector<BodyDisc> discs = labelDiscs(view);
    std::vector<LabelRequest> requests;
    std::vector<bool> isWanted(labels.size(), false);
    // One label per body: the hovered body's is its tag.
    tagBody = hoveredForTag();
    if (tagBody >= 0)
        requests.push_back(tagRequest(tagBody));
    const std::vector<int> order = priorityOrder();
    for (int body : order)
        if ((isWanted[body] = wanted(body, discs, view)) && body != tagBody)
            requests.push_back(requestFor(body, discs[body]));
    // Labels on their way out keep their place while there is room, after all wanted ones.
    for (int body : order)
        if (!isWanted[body] && body != tagBody && labels[body].opacity > 0.0f &&
            discs[body].inFront)
            requests.push_back(requestFor(body, discs[body]));
    const core::rect<s32> screen(0, 0, static_cast<s32>(view.width), static_cast<s32>(view.height));
    const std::vector<PlacedLabel> placed = placeLabels(requests, obstacles(discs), screen);
    std::vector<bool> isPlaced(labels.size(), false);
    for (const PlacedLabel& label : placed) {
        isPlaced[label.label] = true;
        if (label.label != tagBody)
            labels[label.label].side = label.side;
    }
    // A label with no room goes at once: drawing it would overlap another.
    for (size_t i = 0; i < labels.size(); ++i)
        labels[i].opacity = isPlaced[i] ? fadeLabel(labels[i].opacity, isWanted[i], seconds) : 0.0f;
    return placed;
}

void drawBodyLabels(const std::vector<PlacedLabel>& placed) {
    for (const PlacedLabel& label : placed) {
        const LabelState& state = labels[label.label];
        if (label.label == tagBody) {
            appContext.driver->draw2DRectangle(tagPlate, label.area);
            core::rect<s32> text = label.area;
            text.UpperLeftCorner += core::position2d<s32>(tagPadX, tagPadY);
            state.font->draw(state.text, text, tagText);
            continue;
        }
        const u32 alpha = static_cast<u32>(state.opacity * (state.minor ? 180.0f : 255.0f));
        if (alpha == 0)
            continue;
        const bool selected = label.label == nav.selected;
        const video::SColor text = selected      ? video::SColor(alpha, 255, 214, 90)
                                   : state.minor ? video::SColor(alpha, 200, 210, 225)
                                                 : video::SColor(alpha, 235, 240, 255);
        core::rect<s32> shadow = label.area;
        shadow += core::position2d<s32>(1, 1);
        state.font->draw(state.text, shadow, video::SColor(alpha * 4 / 5, 0, 0, 0));
        state.font->draw(state.text, label.area, text);
    }
}

bool labelsFading() {
    for (const LabelState& label : labels)
        if (label.opacity > 0.0f && label.opacity < 1.0f)
            return true;
    return false;
}

float labelOpacity(int body) {
    return body >= 0 && body < static_cast<int>(labels.size()) ? labels[body].opacity : 0.0f;
}
