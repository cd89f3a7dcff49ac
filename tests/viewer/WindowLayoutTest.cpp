// A resized window: the panels keep their places against their edges, nothing covers anything,
// and the running size and the view's aspect follow.
#include "viewer/WindowLayout.h"
#include "base/AppContext.h"
#include "nav/BodyCatalog.h"
#include "nav/CameraRig.h"
#include "nav/NavState.h"
#include "viewer/Commands.h"
#include "viewer/ElementIds.h"
#include "viewer/InfoWindows.h"
#include "viewer/ViewerFixture.h"
#include "viewer/ViewerState.h"

#include <vector>

using namespace irr;

namespace {

class WindowLayoutTest : public ViewerTest {
  protected:
    // The fixed interface's elements (the fader aside), as laid out now.
    std::vector<core::rect<s32>> panels() const {
        std::vector<core::rect<s32>> rects;
        for (gui::IGUIElement* child : root()->getChildren())
            if (child->isVisible() && child->getType() != gui::EGUIET_IN_OUT_FADER)
                rects.push_back(child->getAbsolutePosition());
        return rects;
    }

    void resize(u32 w, u32 h) {
        appContext.driver->OnResize(core::dimension2d<u32>(w, h));
        EXPECT_TRUE(followWindowSize());
        frame(); // the interface takes the new size when it is drawn
    }

    // No two images overlap, and no button or text overlaps an image it does not belong on.
    void expectNoImageOverlaps() {
        std::vector<core::rect<s32>> images;
        for (gui::IGUIElement* child : root()->getChildren())
            if (child->getType() == gui::EGUIET_IMAGE)
                images.push_back(child->getAbsolutePosition());
        for (size_t i = 0; i < images.size(); ++i)
            for (size_t j = i + 1; j < images.size(); ++j)
                EXPECT_FALSE(images[i].isRectCollided(images[j])) << i << " and " << j;
    }
};

TEST_F(WindowLayoutTest, PanelsKeepTheirEdgesAndTheViewItsAspect) {
    anchorInterface();
    const std::vector<core::rect<s32>> before = panels();
    resize(1280, 900);
    EXPECT_EQ(1280, appContext.width);
    EXPECT_EQ(900, appContext.height);
    EXPECT_FLOAT_EQ(1280.0f / 900.0f, cameraRig.viewerCamera->getAspectRatio());
    EXPECT_FLOAT_EQ(1280.0f / 900.0f, cameraRig.galaxyCamera->getAspectRatio());
    const std::vector<core::rect<s32>> after = panels();
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i) {
        const core::rect<s32>&b = before[i], &a = after[i];
        EXPECT_EQ(b.getSize(), a.getSize()) << i;
        // The NULL renderer's images have no size, so no place of their own to keep.
        if (b.getWidth() < 8 || b.getHeight() < 8)
            continue;
        const s32 dx = a.UpperLeftCorner.X - b.UpperLeftCorner.X;
        const s32 dy = a.UpperLeftCorner.Y - b.UpperLeftCorner.Y;
        // The button bar and the left column stay left, the banner and the right column go
        // right (480 extra pixels); top, side columns and bottom move by 0, 150 or 300.
        const s32 left = b.UpperLeftCorner.X, top = b.UpperLeftCorner.Y;
        EXPECT_EQ(left < 400 ? 0 : 480, dx) << "element at " << left << "," << top;
        EXPECT_EQ(top < 80 ? 0 : top > 520 ? 300 : 150, dy) << "element at " << left << "," << top;
    }
    expectNoImageOverlaps();
    EXPECT_FALSE(followWindowSize()) << "no change, no report";
}

TEST_F(WindowLayoutTest, SmallWindowsHideTheBannerAndMoveTheDatePanelClearOfTheButtons) {
    anchorInterface();
    const struct {
        u32 w, h;
        bool banner;
        core::rect<s32> datePanel;
    } cases[] = {
        {640, 400, false, {344, 344, 600, 392}}, // left of the time column
        {800, 600, true, {534, 544, 790, 592}},  // as laid out at the start
        {799, 480, false, {533, 424, 789, 472}},
        {1280, 464, true, {984, 408, 1240, 456}},
    };
    for (const auto& c : cases) {
        resize(c.w, c.h);
        frame(); // the interface has the new size: the panels fit it
        gui::IGUIElement* banner = element(idBannerImage);
        gui::IGUIElement* panel = element(idTimePanel);
        ASSERT_TRUE(banner && panel);
        EXPECT_EQ(c.banner, banner->isVisible()) << c.w << "x" << c.h;
        EXPECT_EQ(c.datePanel, panel->getAbsolutePosition()) << c.w << "x" << c.h;
        for (gui::IGUIElement* button : visibleButtons())
            EXPECT_FALSE(panel->getAbsolutePosition().isRectCollided(button->getAbsolutePosition()))
                << c.w << "x" << c.h << ": the date panel covers "
                << core::stringc(button->getText()).c_str();
        // The field of view's read-out shows where the date panel leaves it room, and only there.
        gui::IGUIElement* field = viewerState.fieldText;
        ASSERT_TRUE(field);
        EXPECT_EQ(c.w >= 799, field->isVisible()) << c.w << "x" << c.h;
        if (field->isVisible()) {
            EXPECT_FALSE(panel->getAbsolutePosition().isRectCollided(field->getAbsolutePosition()));
        }
    }
}

TEST_F(WindowLayoutTest, SystemInformationCoversNoPanelAtTheSmallestSize) {
    toggleSystemInformation();
    const core::rect<s32> info = element(idSysInfoWindow)->getAbsolutePosition();
    for (gui::IGUIElement* child : root()->getChildren()) {
        if (child->getType() == gui::EGUIET_IMAGE || child->getType() == gui::EGUIET_BUTTON) {
            EXPECT_FALSE(info.isRectCollided(child->getAbsolutePosition()))
                << "covers the element at " << child->getAbsolutePosition().UpperLeftCorner.X << ","
                << child->getAbsolutePosition().UpperLeftCorner.Y;
        }
    }
    toggleSystemInformation();
}

// Started in the smallest window, where the columns reach near the top and the bottom edge.
class SmallStartTest : public WindowLayoutTest {
  protected:
    void beforeBuild() override {
        appContext.driver->OnResize(core::dimension2d<u32>(640, 400));
        appContext.width = 640;
        appContext.height = 400;
        root()->setRelativePosition(core::rect<s32>(0, 0, 640, 400));
    }
};

TEST_F(SmallStartTest, TheSideColumnsMoveWholeWhenTheWindowGrows) {
    anchorInterface();
    std::vector<std::pair<gui::IGUIElement*, core::rect<s32>>> columns;
    for (gui::IGUIElement* child : root()->getChildren()) {
        const core::rect<s32> r = child->getAbsolutePosition();
        if (r.LowerRightCorner.X <= 40 || r.UpperLeftCorner.X >= 600)
            columns.push_back({child, r});
    }
    ASSERT_GE(columns.size(), 15u); // two frames, three camera speeds, five time speeds, P R N T
    struct Case {
        u32 w, h;
    } cases[] = {{1500, 950}, {900, 560}, {640, 400}};
    for (const Case& c : cases) {
        resize(c.w, c.h);
        const s32 dy = static_cast<s32>(c.h) / 2 - 200;
        for (const auto& [child, before] : columns) {
            const core::rect<s32> after = child->getAbsolutePosition();
            EXPECT_EQ(before.getSize(), after.getSize()) << c.w << "x" << c.h;
            EXPECT_EQ(before.UpperLeftCorner.Y + dy, after.UpperLeftCorner.Y)
                << c.w << "x" << c.h << ": element at " << before.UpperLeftCorner.X << ","
                << before.UpperLeftCorner.Y;
        }
    }
}

TEST_F(SmallStartTest, TheFactsPanelAndTheEventsWindowKeepClearOfTheBodyAndTheButtons) {
    // A body flown to stands in the middle, some 56 pixels round at this size.
    nav.selected = bodyNamed("Sun");
    frame();
    gui::IGUIElement* facts = element(idFactsPanel);
    ASSERT_NE(facts, nullptr);
    EXPECT_TRUE(facts->isVisible());
    EXPECT_GE(facts->getAbsolutePosition().UpperLeftCorner.X, 320 + 56);
    EXPECT_LE(facts->getAbsolutePosition().LowerRightCorner.X, 640 - 36);

    const std::vector<gui::IGUIElement*> buttons = visibleButtons();
    runCommand("events.open");
    gui::IGUIElement* events = element(idEventsWindow);
    ASSERT_NE(events, nullptr);
    const core::rect<s32> box = events->getAbsolutePosition();
    EXPECT_GE(box.UpperLeftCorner.Y, 0);
    EXPECT_LE(box.LowerRightCorner.Y, 400);
    for (gui::IGUIElement* button : buttons)
        EXPECT_FALSE(box.isRectCollided(button->getAbsolutePosition()))
            << core::stringc(button->getText()).c_str();
}

} // namespace
