// The view text: written and read back to the same view, and each wrong part told by its column
// while the rest is read.
#include "record/ViewText.h"

#include "clock/DateParser.h"

#include <gtest/gtest.h>

namespace {

ViewText ridingView() {
    ViewText view;
    view.jdUt = parseDate("-0500-03-15T18:00Z").jdUt; // a BC date
    view.rate = 0.0;
    view.trueLayout = true;
    view.camera = ViewCamera::ride;
    view.rideFrom = "Earth";
    view.rideAt = "Moon";
    view.position = Vec3d(0.125, -3.5e-7, 1234.5);
    view.look = Vec3d(0.6, 0.0, -0.8);
    view.up = Vec3d(0, 0, 1);
    view.fovDegrees = 0.4;
    view.orbits = view.constellations = true;
    return view;
}

} // namespace

TEST(ViewText, ReadsBackWhatItWrites) {
    ViewText follow;
    follow.jdUt = 2461391.5 + 1.0 / 86400.0 * 0.25; // a quarter of a second past midnight
    follow.rate = -86400.0;
    follow.camera = ViewCamera::follow;
    follow.target = "Jupiter";
    follow.labels = true;
    for (const ViewText& view : {ridingView(), follow, ViewText()}) {
        const std::string text = formatViewText(view);
        ViewText back;
        std::vector<ViewTextProblem> problems;
        ASSERT_TRUE(parseViewText(text, back, problems)) << text << ": " << problems[0].what;
        EXPECT_EQ(text, formatViewText(back));
        EXPECT_NEAR(view.jdUt, back.jdUt, 0.5e-3 / 86400.0) << text;
        EXPECT_EQ(view.position, back.position) << text;
    }
    EXPECT_EQ("orbivane-view 1 date=-0500-03-15T18:00:00.000Z rate=0 layout=true camera=ride "
              "from=Earth at=Moon pos=0.125,-3.5e-07,1234.5 look=0.6,0,-0.8 up=0,0,1 fov=0.4 "
              "show=orbits,constellations",
              formatViewText(ridingView()));
}

TEST(ViewText, TellsEachWrongPartByItsColumnAndReadsTheRest) {
    const struct {
        const char* text;
        int column;
        const char* what;
    } cases[] = {
        {"orbivane-view 1 rate=fast fov=10", 17, "rate \"fast\" is not a number"},
        {"orbivane-view 1 fov=10 layout=flat", 24, "layout \"flat\" is neither overview nor true"},
        {"orbivane-view 1 fov=10 date=2026-13-01Z", 24, "date \"2026-13-01Z\": "},
        {"orbivane-view 1 fov=10 camera=orbit", 24, "camera \"orbit\" is none of"},
        {"orbivane-view 1 fov=10  look=0,0,0", 25, "look \"0,0,0\" has no direction"},
        {"orbivane-view 1 fov=10 pos=1,2", 24, "pos \"1,2\" is not three numbers x,y,z"},
        {"orbivane-view 1 fov=10 pos=1,2,nan", 24, "pos \"1,2,nan\" is not three numbers"},
        {"orbivane-view 1 fov=10 fov=91", 24, "fov \"91\" is not a field of view"},
        {"orbivane-view 1 fov=10 show=labels,stars", 24, "show \"labels,stars\" is not none"},
        {"orbivane-view 1 fov=10 target=Ear\x01th", 24, "target \"Ear?th\" is not a body's name"},
        {"orbivane-view 1 fov=10 zoom=2", 24, "unknown part \"zoom\""},
        {"orbivane-view 1 fov=10 =2", 24, "\"=2\" is not KEY=VALUE"},
        {"orbivane-view 1 fov=10 Earth", 24, "\"Earth\" is not KEY=VALUE"},
    };
    for (const auto& c : cases) {
        ViewText view;
        std::vector<ViewTextProblem> problems;
        EXPECT_FALSE(parseViewText(c.text, view, problems)) << c.text;
        ASSERT_EQ(1u, problems.size()) << c.text;
        EXPECT_EQ(c.column, problems[0].column) << c.text;
        EXPECT_EQ(0u, problems[0].what.find(c.what)) << problems[0].what;
        EXPECT_EQ(10.0, view.fovDegrees) << "the good part is read: " << c.text;
    }
}

TEST(ViewText, RefusesWhatIsNoViewText) {
    const std::string tooLong = "orbivane-view 1 fov=10" + std::string(longestViewText, ' ');
    for (const std::string& text :
         {std::string(""), std::string("orbivane-view 2 fov=10"), std::string("view fov=10"),
          std::string("orbivane-view 1fov=10"), tooLong}) {
        ViewText view;
        std::vector<ViewTextProblem> problems;
        EXPECT_FALSE(parseViewText(text, view, problems)) << text;
        ASSERT_EQ(1u, problems.size());
        EXPECT_EQ(45.0, view.fovDegrees) << "nothing is read from " << text;
    }
}
