// Tours in the viewer: a tour plays on the navigation's clock to its end, Space pauses it (and
// the simulated clock with it) and goes on, Escape ends it without ending the program; the Tours
// window lists the tours folder by title and plays the chosen one.
#include "viewer/TourRun.h"
#include "support/UserInput.h"

#include "clock/SimClock.h"
#include "viewer/ElementIds.h"
#include "viewer/ToursDialog.h"
#include "viewer/ViewerFixture.h"
#include "viewer/ViewerState.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

using namespace irr;

namespace {

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

const char* const shortTour = "# A short tour: to test\n"
                              "rate 3600\n"
                              "caption Hello\n"
                              "orbit 1 90\n"
                              "wait 1\n";

} // namespace

class TourRunTest : public ViewerTest {
  protected:
    void TearDown() override {
        endTour();
        ViewerTest::TearDown();
    }
};

TEST_F(TourRunTest, SpacePausesTheTourAndItsClockAndEscapeEndsIt) {
    writeFile("short.tour", shortTour);
    double seconds = 0.0;
    ASSERT_TRUE(startTour("short.tour", seconds));
    EXPECT_DOUBLE_EQ(2.0, seconds);
    framesFor(500);
    EXPECT_EQ(3600.0, simulationClock().rate());
    pressKey(KEY_SPACE);
    EXPECT_EQ(0.0, simulationClock().rate());
    framesFor(3000);
    EXPECT_TRUE(tourPlaying());
    pressKey(KEY_SPACE);
    EXPECT_EQ(3600.0, simulationClock().rate());
    framesFor(1600);
    EXPECT_FALSE(tourPlaying());

    ASSERT_TRUE(startTour("short.tour", seconds));
    frame();
    pressKey(KEY_ESCAPE);
    EXPECT_FALSE(tourPlaying());
    EXPECT_TRUE(frame()) << "Escape ended the program along with the tour";
}

TEST_F(TourRunTest, AnUnreadableOrEmptyTourIsNotStarted) {
    writeFile("empty.tour", "# nothing but words\nfly away\n");
    double seconds = 0.0;
    EXPECT_FALSE(startTour("missing.tour", seconds));
    EXPECT_FALSE(startTour("empty.tour", seconds));
    EXPECT_FALSE(tourPlaying());
}

TEST_F(TourRunTest, TheToursWindowPlaysTheChosenTour) {
    mkdir("tours", 0755);
    writeFile("tours/a.tour", shortTour);
    writeFile("tours/b.tour", "wait 5\n");
    postTyped(L't', true); // Ctrl+T
    gui::IGUIElement* window = element(idToursWindow);
    ASSERT_NE(nullptr, window);
    auto* list = static_cast<gui::IGUIListBox*>(window->getElementFromId(idToursList, true));
    ASSERT_EQ(2u, list->getItemCount());
    EXPECT_STREQ(L"A short tour", list->getListItem(0));
    EXPECT_STREQ(L"b.tour", list->getListItem(1));
    list->setSelected(1);
    click(window->getElementFromId(idDialogConfirm, true));
    EXPECT_EQ(nullptr, element(idToursWindow));
    EXPECT_FALSE(viewerState.dialogOpen);
    EXPECT_TRUE(tourPlaying());
}

TEST(TourTitle, IsTheFirstCommentUpToItsColon) {
    const struct {
        const char* text;
        const char* title;
    } cases[] = {
        {"# The Galilean moons: dancing\nwait 1\n", "The Galilean moons"},
        {"\n  #  Halley: 1986\n", "Halley"},
        {"# no colon here\n", "x.tour"},
        {"wait 1\n# Late: comment\n", "x.tour"},
        {"", "x.tour"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.title, tourTitle(c.text, "x.tour")) << c.text;
}
