// The Events window on the shipped bodies: E opens it around the date shown with the next event
// chosen, the list fills while the window answers, Enter or Watch sets the clock before the event
// and sends the camera where it shows, another filter lists other kinds, Escape closes it.
#include "viewer/EventsWindow.h"
#include "base/AppContext.h"
#include "clock/Calendar.h"
#include "clock/SimClock.h"
#include "nav/BodyCatalog.h"
#include "nav/CameraRig.h"
#include "nav/NavFixture.h"
#include "nav/NavState.h"
#include "nav/WorldFrame.h"
#include "viewer/CentralLineMark.h"
#include "viewer/Commands.h"
#include "viewer/ElementIds.h"
#include "viewer/StartupChoices.h"
#include "viewer/ViewerState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <unistd.h>

using namespace irr;

namespace {

const double april2024 = julianDate({2024, 4, 1}, 0, 0, 0);

class EventsWindowTest : public NavTest {
  protected:
    void beforeBuild() override { ASSERT_EQ(chdir(ORBIVANE_BINARY_DIR "/runtime"), 0); }

    gui::IGUIElement* window() const { return element(idEventsWindow); }
    gui::IGUIListBox* list() const {
        return static_cast<gui::IGUIListBox*>(window()->getElementFromId(idEventsList, false));
    }
    std::wstring chosenRow() const {
        const s32 row = list()->getSelected();
        return row >= 0 ? list()->getListItem(row) : L"";
    }
    // Frames until the search is over, as a user would wait.
    void waitForSearch() {
        for (int i = 0; i < 2000 && eventsSearching(); ++i)
            frame();
        ASSERT_FALSE(eventsSearching());
    }
    void chooseFilter(s32 index) {
        auto* combo =
            static_cast<gui::IGUIComboBox*>(window()->getElementFromId(idEventsFilter, false));
        combo->setSelected(index);
        SEvent event{};
        event.EventType = EET_GUI_EVENT;
        event.GUIEvent.Caller = combo;
        event.GUIEvent.EventType = gui::EGET_COMBO_BOX_CHANGED;
        appContext.device->postEventFromUser(event);
    }
    // Degrees between the directions from a body to the camera and to another body.
    static double angleAt(const char* body, const char* other) {
        const Vec3d centre = bodyCentre(bodies()[bodyNamed(body)]);
        const Vec3d toCamera =
            Vec3d(toVec3d(cameraRig.viewerCamera->getAbsolutePosition()) - centre).normalize();
        const Vec3d toOther = Vec3d(bodyCentre(bodies()[bodyNamed(other)]) - centre).normalize();
        return std::acos(std::clamp(toCamera.dotProduct(toOther), -1.0, 1.0)) * 180 / M_PI;
    }
};

TEST_F(EventsWindowTest, ChoosingTheNextEclipseSetsTheClockAndLooksAtTheEarthFromTheMoon) {
    withTimeZone("UTC", [&] {
        simulationClock().setJdUt(april2024);
        pressKey(KEY_KEY_E);
        ASSERT_NE(nullptr, window());
        EXPECT_TRUE(viewerState.dialogOpen);
        EXPECT_TRUE(eventsSearching());
        waitForSearch();
        EXPECT_GT(eventsListed(), 20); // twelve years of eclipses
        EXPECT_EQ(L"2024-Apr-08 18:17   Total solar eclipse, magnitude 1.057", chosenRow());
        // The one before it is listed above: the penumbral eclipse of the Moon of March 25.
        const s32 row = list()->getSelected();
        ASSERT_GT(row, 0);
        EXPECT_NE(std::wstring(list()->getListItem(row - 1)).find(L"2024-Mar-25"),
                  std::wstring::npos);
        pressKey(KEY_DOWN);
        EXPECT_EQ(row + 1, chosenEventRow());
        pressKey(KEY_UP);
        pressKey(KEY_RETURN);
        EXPECT_EQ(nullptr, window());
        EXPECT_FALSE(viewerState.dialogOpen);
        // Two hours before greatest eclipse, at five minutes a second.
        EXPECT_NEAR(julianDate({2024, 4, 8}, 16, 17, 14), simulationClock().jdUt(), 2.0 / 1440);
        EXPECT_EQ(300.0, simulationClock().rate());
        EXPECT_EQ(std::wstring(L"Total solar eclipse, magnitude 1.057, at 2024-Apr-08 18:17 local "
                               L"time; total for 4m 28s at 25.3 N 104.1 W, the path 197 km wide"),
                  nav.hint.c_str());
        EXPECT_TRUE(centralLineShown());
        // From the Moon's centre, whose shadow falls near the middle of the globe, the Earth a
        // third of the view in the true layout.
        EXPECT_EQ(listedPositionOfTitle("Moon"), cameraRig.lookFromIndex);
        EXPECT_EQ(listedPositionOfTitle("Earth"), cameraRig.lookAtIndex);
        EXPECT_NEAR(5.7, fieldOfViewDegrees(), 1e-3);
        EXPECT_TRUE(trueLayoutChosen());
        framesFor(3000);
        EXPECT_LT(offCentre("Earth"), 1.0f);
    });
}

TEST_F(EventsWindowTest, AnotherFilterListsOtherKindsAndEscapeCloses) {
    withTimeZone("UTC", [&] {
        simulationClock().setJdUt(april2024);
        clickId(commandButtonId("events.open"));
        ASSERT_NE(nullptr, window());
        chooseFilter(1); // transits of Mercury and Venus
        waitForSearch();
        EXPECT_EQ(L"2032-Nov-13 08:54   Transit of Mercury across the Sun", chosenRow());
        click(window()->getElementFromId(idDialogConfirm, false));
        EXPECT_EQ(nullptr, window());
        // Seen from the Earth, the Sun held in view.
        EXPECT_EQ(listedPositionOfTitle("Earth"), cameraRig.lookFromIndex);
        EXPECT_EQ(listedPositionOfTitle("Sun"), cameraRig.lookAtIndex);
        EXPECT_LT(simulationClock().jdUt(), julianDate({2032, 11, 13}, 6, 41, 0));

        // Jupiter's moons, from the scene's own orbits: dozens of phenomena in two weeks and a
        // half; one of them watched on Jupiter from the Earth, through the narrowest field.
        pressKey(KEY_KEY_E);
        ASSERT_NE(nullptr, window());
        chooseFilter(3);
        waitForSearch();
        EXPECT_GT(eventsListed(), 40);
        EXPECT_NE(chosenRow().find(L"Jupiter"), std::wstring::npos)
            << core::stringc(chosenRow().c_str()).c_str();
        pressKey(KEY_RETURN);
        EXPECT_EQ(listedPositionOfTitle("Earth"), cameraRig.lookFromIndex);
        EXPECT_EQ(listedPositionOfTitle("Jupiter"), cameraRig.lookAtIndex);
        EXPECT_NEAR(0.025, fieldOfViewDegrees(), 1e-4);

        pressKey(KEY_KEY_E);
        ASSERT_NE(nullptr, window());
        pressKey(KEY_ESCAPE);
        EXPECT_EQ(nullptr, window());
        EXPECT_FALSE(viewerState.dialogOpen);
        EXPECT_FALSE(viewerState.exitRequested);
    });
}

// Jupiter's conjunction with the Sun of 2024-05-18: a moon's phenomenon a week before is watched
// all the same, and the caption says why nothing shows.
TEST_F(EventsWindowTest, TheCaptionSaysWhenTheSunsGlareHidesWhatIsWatched) {
    withTimeZone("UTC", [&] {
        simulationClock().setJdUt(julianDate({2024, 5, 11}, 0, 0, 0));
        pressKey(KEY_KEY_E);
        ASSERT_NE(nullptr, window());
        chooseFilter(3);
        waitForSearch();
        pressKey(KEY_RETURN);
        const std::wstring caption = nav.hint.c_str();
        EXPECT_NE(caption.find(L"; Jupiter stands "), std::wstring::npos)
            << core::stringc(nav.hint).c_str();
        EXPECT_NE(caption.find(L" degrees from the Sun and cannot be seen"), std::wstring::npos);
    });
}

} // namespace
