// Body labels on the real content, from the views a user sees most: none overlaps another, the
// interface or the window's edge, and moons wait until their orbits open up.
#include "base/AppContext.h"
#include "clock/SimClock.h"
#include "map/GameObject.h"
#include "map/ObjectLookup.h"
#include "nav/BodyCatalog.h"
#include "nav/BodyLabels.h"
#include "nav/NavCamera.h"
#include "nav/NavPanel.h"
#include "nav/NavState.h"
#include "nav/ScreenView.h"
#include "nav/TinyBodies.h"
#include "support/ContentViewer.h"
#include "viewer/Viewer.h"
#include "viewer/ViewerCommands.h"
#include "viewer/ViewerState.h"

#include <gtest/gtest.h>

using namespace irr;

namespace {

bool overlap(const core::rect<s32>& a, const core::rect<s32>& b) {
    return a.UpperLeftCorner.X < b.LowerRightCorner.X &&
           b.UpperLeftCorner.X < a.LowerRightCorner.X &&
           a.UpperLeftCorner.Y < b.LowerRightCorner.Y && b.UpperLeftCorner.Y < a.LowerRightCorner.Y;
}

} // namespace

class LabelsOnContentTest : public ContentViewerTest {
  protected:
    static void SetUpTestSuite() {
        buildAt(2460300.5); // 2023-12-22
        toggleLabels();
    }

    // Frames for `ms` of real time, then the labels as the last frame placed them.
    static std::vector<PlacedLabel> labelsAfter(u32 ms) {
        framesFor(ms);
        return layoutBodyLabels(currentView(), 0.0);
    }

    static void expectReadable(const std::vector<PlacedLabel>& placed) {
        const core::rect<s32> screen(0, 0, 800, 600);
        std::vector<core::rect<s32>> interface;
        for (gui::IGUIElement* element : appContext.guienv->getRootGUIElement()->getChildren())
            if (element->isVisible() && element->getID() != idNavOverlay &&
                element != viewerState.fader)
                interface.push_back(element->getAbsolutePosition());
        for (size_t i = 0; i < placed.size(); ++i) {
            const char* title = bodies()[placed[i].label].title.c_str();
            EXPECT_TRUE(screen.isRectCollided(placed[i].area) &&
                        screen.getArea() >= placed[i].area.getArea())
                << title;
            EXPECT_GE(placed[i].area.UpperLeftCorner.X, 0) << title;
            EXPECT_LE(placed[i].area.LowerRightCorner.X, 800) << title;
            EXPECT_GE(placed[i].area.UpperLeftCorner.Y, 0) << title;
            EXPECT_LE(placed[i].area.LowerRightCorner.Y, 600) << title;
            for (const core::rect<s32>& element : interface)
                EXPECT_FALSE(overlap(placed[i].area, element)) << title;
            for (size_t j = i + 1; j < placed.size(); ++j)
                EXPECT_FALSE(overlap(placed[i].area, placed[j].area))
                    << title << " and " << bodies()[placed[j].label].title.c_str();
        }
    }

    static bool shown(const std::vector<PlacedLabel>& placed, const char* title) {
        for (const PlacedLabel& label : placed)
            if (label.label == bodyNamed(title))
                return labelOpacity(label.label) > 0.99f;
        return false;
    }
};

TEST_F(LabelsOnContentTest, StartUpViewShowsThePlanetsButNotTheSmallMoons) {
    goHome();
    const std::vector<PlacedLabel> placed = labelsAfter(5000);
    expectReadable(placed);
    EXPECT_GE(placed.size(), 6u);
    EXPECT_TRUE(shown(placed, "Sun"));
    for (const char* moon : {"Phobos", "Deimos", "Mimas", "Miranda", "Io"})
        EXPECT_FALSE(shown(placed, moon)) << moon;
}

// The hovered body's name was drawn twice, its tag over the neighbours' labels ("Sun" over
// "Mercury").
TEST_F(LabelsOnContentTest, TheHoveredBodysTagIsItsOnlyLabelAndCoversNoOther) {
    goHome();
    labelsAfter(5000);
    const int sun = bodyNamed("Sun");
    const ScreenPoint centre = projectPoint(currentView(), bodyCentre(bodies()[sun]));
    const core::position2d<s32> pointer(static_cast<s32>(centre.x), static_cast<s32>(centre.y));
    appContext.cursorControl->setPosition(pointer);
    viewerState.fader->setVisible(false); // the fade-in over: the pointer meets the scene
    const std::vector<PlacedLabel> placed = labelsAfter(500);
    ASSERT_EQ(nav.hovered, sun);
    expectReadable(placed);
    int sunLabels = 0;
    for (const PlacedLabel& label : placed)
        if (label.label == sun) {
            ++sunLabels;
            EXPECT_TRUE(label.area.isPointInside(pointer + core::position2d<s32>(20, 0)))
                << "beside the pointer";
        }
    EXPECT_EQ(sunLabels, 1);
    for (const char* planet : {"Mercury", "Venus", "Earth"})
        EXPECT_TRUE(shown(placed, planet)) << planet;
    // Away from it, the Sun's own label is back where it was.
    appContext.cursorControl->setPosition(core::position2d<s32>(790, 590));
    const std::vector<PlacedLabel> after = labelsAfter(100);
    EXPECT_EQ(nav.hovered, -1);
    EXPECT_TRUE(shown(after, "Sun"));
}

TEST_F(LabelsOnContentTest, FollowingAPlanetShowsItsMoonsClearOfIt) {
    // Moons close together on the screen share the room: not every one gets a label.
    struct Case {
        const char* planet;
        size_t moonLabels; // at least, at this moment
    } cases[] = {{"Earth", 1}, {"Mars", 1}, {"Jupiter", 2}, {"Saturn", 3}, {"Uranus", 2}};
    for (const Case& c : cases) {
        nav.selected = bodyNamed(c.planet);
        goToBody(nav.selected);
        labelsAfter(4500);
        // Six notches out: the planet's main moons are in the window.
        for (int notch = 0; notch < 6; ++notch)
            wheelView(-1);
        const std::vector<PlacedLabel> placed = labelsAfter(1500);
        expectReadable(placed);
        EXPECT_TRUE(shown(placed, c.planet)) << c.planet;
        size_t moons = 0;
        for (const PlacedLabel& label : placed)
            if (bodies()[label.label].parent == nav.selected && labelOpacity(label.label) > 0.99f)
                ++moons;
        EXPECT_GE(moons, c.moonLabels) << c.planet;
    }
}

// Bodies under a pixel are hidden only while the scene is drawn: before the interface draws the
// labels they are back, where their carriers took them while they were hidden.
TEST_F(LabelsOnContentTest, BodiesUnderAPixelAreLeftOutOfTheSceneDrawingOnly) {
    goHome();
    // The whole flight home, wherever an earlier test left the camera.
    labelsAfter(static_cast<u32>(nav.plan.duration * 1000.0) + 100);
    const std::vector<BodyDisc> discs = bodyDiscs(currentView(), -1);
    const double day = simulationClock().jdUt();
    simulationClock().setJdUt(day + 1.0); // the carriers move while their bodies are hidden
    advanceRealClock(16);
    appContext.driver->beginScene(true, true, video::SColor(0));
    updateFrame();
    std::vector<scene::ISceneNode*> hidden;
    for (const BodyDisc& disc : discs) {
        scene::ISceneNode* node = bodies()[disc.body].object->node;
        const bool plainMesh =
            node->getType() == scene::ESNT_ANIMATED_MESH && node->getChildren().empty();
        const bool tiny = disc.inFront && disc.radius < tinyBodyPixels && plainMesh;
        EXPECT_EQ(node->isVisible(), !tiny) << bodies()[disc.body].title.c_str();
        if (tiny)
            hidden.push_back(node);
    }
    EXPECT_GE(hidden.size(), 5u) << "the small moons and minor bodies in the start-up view";
    EXPECT_TRUE(bodies()[bodyNamed("Halley")].object->node->isVisible()) << "its glow is drawn";
    appContext.smgr->drawAll();
    appContext.guienv->drawAll();
    appContext.driver->endScene();
    for (scene::ISceneNode* node : hidden) {
        EXPECT_TRUE(node->isVisible());
        const core::vector3df placed =
            (node->getParent()->getAbsoluteTransformation() * node->getRelativeTransformation())
                .getTranslation();
        EXPECT_LT(node->getAbsolutePosition().getDistanceFrom(placed), 1e-3f);
    }
    simulationClock().setJdUt(day);
}
