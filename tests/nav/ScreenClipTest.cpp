// Marks kept off the interface: segments cut where they cross panels.
#include "nav/ScreenClip.h"

#include <gtest/gtest.h>

using namespace irr;

// The selection brackets of a body beside the left panel were drawn over it.
TEST(ScreenClip, ASegmentKeepsOnlyItsPartsOutsideThePanels) {
    const std::vector<core::rect<s32>> panels = {core::rect<s32>(0, 0, 100, 600),
                                                 core::rect<s32>(300, 0, 400, 50)};
    struct Case {
        const char* what;
        ScreenSegment segment;
        std::vector<ScreenSegment> expected;
    } cases[] = {
        {"clear of both", {150, 300, 250, 300}, {{150, 300, 250, 300}}},
        {"into the left panel", {50, 300, 150, 300}, {{100, 300, 150, 300}}},
        {"wholly inside it", {10, 10, 90, 500}, {}},
        {"across the top panel", {250, 20, 450, 20}, {{250, 20, 300, 20}, {400, 20, 450, 20}}},
        {"just below it", {250, 50, 450, 50}, {{250, 50, 450, 50}}},
        {"across both, slanted", {50, 0, 450, 40}, {{100, 5, 300, 25}, {400, 35, 450, 40}}},
        {"a point inside", {20, 20, 20, 20}, {}},
    };
    for (const Case& c : cases) {
        const std::vector<ScreenSegment> kept = clipOutside(c.segment, panels);
        ASSERT_EQ(kept.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < kept.size(); ++i) {
            EXPECT_NEAR(kept[i].x0, c.expected[i].x0, 1e-3f) << c.what;
            EXPECT_NEAR(kept[i].y0, c.expected[i].y0, 1e-3f) << c.what;
            EXPECT_NEAR(kept[i].x1, c.expected[i].x1, 1e-3f) << c.what;
            EXPECT_NEAR(kept[i].y1, c.expected[i].y1, 1e-3f) << c.what;
        }
    }
    // Overlapping panels cut once.
    const std::vector<core::rect<s32>> overlapping = {core::rect<s32>(0, 0, 100, 100),
                                                      core::rect<s32>(50, 0, 150, 100)};
    const std::vector<ScreenSegment> kept = clipOutside({0, 10, 200, 10}, overlapping);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NEAR(kept[0].x0, 150.0f, 1e-3f);
}
