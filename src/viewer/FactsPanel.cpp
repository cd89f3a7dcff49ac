// The facts panel: the selected body's true place turned into sky facts, in a box below the
// banner, clear of the time column.
#include "viewer/FactsPanel.h"

#include "base/AppContext.h"
#include "clock/Frames.h"
#include "clock/SimClock.h"
#include "events/SkyFacts.h"
#include "map/GameObject.h"
#include "map/ObjectLookup.h"
#include "motion/LightTime.h"
#include "motion/WorldLayout.h"
#include "nav/BodyCatalog.h"
#include "nav/CameraRig.h"
#include "nav/NavState.h"
#include "nav/SkyObjects.h"
#include "place/PlaceFacts.h"
#include "viewer/ElementIds.h"
#include "viewer/TruePlaces.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace irr;

namespace {

constexpr s32 panelWidth = 264, lineHeight = 15, panelTop = 80;
// Right of the panel lies the time column (36 pixels wide) with a little room.
constexpr s32 rightMargin = 42;
// Half the width of a body flown to, at five radii, in the smallest window, and a little room.
constexpr s32 clearOfMiddle = 64;

bool wanted = true;
std::string shown;

gui::IGUIStaticText* panel() {
    gui::IGUIElement* element =
        appContext.guienv->getRootGUIElement()->getElementFromId(idFactsPanel, false);
    if (element)
        return static_cast<gui::IGUIStaticText*>(element);
    gui::IGUIStaticText* text =
        appContext.guienv->addStaticText(L"", core::rect<s32>(0, 0, panelWidth, lineHeight), false,
                                         true, nullptr, idFactsPanel, true);
    text->setBackgroundColor(video::SColor(170, 10, 20, 40));
    text->setOverrideColor(video::SColor(255, 230, 235, 245));
    return text;
}

// The lines for the selected body, or none.
// A selected star's facts: its name, then a fact a line.
std::string starFactsText() {
    const std::vector<std::string> lines = starFactLines(nav.selectedStar);
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i)
        text += (i == 0 ? "" : "\n  ") + lines[i];
    return text;
}

std::string factsText() {
    if (!wanted || cameraRig.galaxyView)
        return std::string();
    if (nav.selected < 0 && nav.selectedStar >= 0)
        return starFactsText();
    if (nav.selected < 0 || nav.selected >= static_cast<int>(bodies().size()))
        return std::string();
    const Body& body = bodies()[nav.selected];
    const int earth = bodyNamed("Earth");
    if (!body.object || !body.object->node || earth < 0)
        return std::string();
    const double jdTt = simulationClock().jdTt();
    const Vec3d earthPlace = trueHeliocentricAu(bodies()[earth].object->node, jdTt);
    Vec3d place = trueHeliocentricAu(body.object->node, jdTt);
    const char* name = body.object->name.c_str();
    SkyFacts facts = skyFactsOf(place, earthPlace, body.object->trueRadiusKm, name);
    // As the picture shows it: where the body was when the light seen now left it.
    for (int i = 0; i < 2 && lightTimeOn(); ++i) {
        place = trueHeliocentricAu(body.object->node, jdTt - facts.lightSeconds / 86400.0);
        facts = skyFactsOf(place, earthPlace, body.object->trueRadiusKm, name);
    }
    const double planet = publishedMagnitude(body, jdTt);
    if (std::isfinite(planet))
        facts.magnitude = planet;
    else if (nav.selected != sunBody())
        facts.magnitude = 99.0;
    // Only the true layout puts the camera at a true distance.
    if (worldLayout().trueShare >= 1.0 && cameraRig.viewerCamera)
        facts.cameraDistanceAu =
            bodyCentre(body).getDistanceFrom(toVec3d(cameraRig.viewerCamera->getPosition())) *
            kmPerTrueUnit / kmPerAu;
    std::string text = body.title.c_str();
    for (const std::string& line :
         skyFactLines(facts, nav.selected == earth, place.getLength() == 0.0))
        text += "\n  " + line;
    for (const std::string& line : placeFactLines(body.title.c_str(), simulationClock().jdUt()))
        text += "\n  " + line;
    text += lightTimeOn() ? "\n  Drawn as seen: light time taken off"
                          : "\n  Drawn where it is now (light time off)";
    return text;
}

} // namespace

void updateFactsPanel() {
    shown = factsText();
    gui::IGUIElement* root = appContext.guienv->getRootGUIElement();
    if (shown.empty()) {
        if (gui::IGUIElement* element = root->getElementFromId(idFactsPanel, false))
            element->setVisible(false);
        return;
    }
    gui::IGUIStaticText* text = panel();
    const s32 width = root->getAbsolutePosition().getWidth();
    const s32 right = width - rightMargin;
    // Clear of the middle of the window, where a body flown to stands: narrower in a small one.
    const s32 left = std::max(right - panelWidth, std::min(width / 2 + clearOfMiddle, right - 160));
    core::rect<s32> box(left, panelTop, right, panelTop + lineHeight);
    text->setRelativePosition(box);
    text->setText(widenText(shown.c_str()).c_str());
    // As tall as the text once a long line wraps at the panel's width, so that none is cut off.
    box.LowerRightCorner.Y = panelTop + text->getTextHeight() + 6;
    text->setRelativePosition(box);
    text->setVisible(true);
}

void toggleFactsPanel() {
    wanted = !wanted;
}

bool factsPanelWanted() {
    return wanted;
}

const char* factsPanelText() {
    return shown.c_str();
}
