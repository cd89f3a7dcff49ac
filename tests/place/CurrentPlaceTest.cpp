// The place of the run: the zone it brings to the date read-out, and a remembered word that is no
// place, which leaves the run without one.
#include "place/CurrentPlace.h"
#include "clock/LocalTime.h"
#include "support/TestEngine.h"
#include "viewer/DateReadout.h"

#include <gtest/gtest.h>

namespace {

// 2026-07-01 12:00 UT and 2026-01-01 12:00 UT.
constexpr double summer = 2461223.0, winter = 2461042.0;

TEST(CurrentPlace, ACityBringsItsZoneToTheReadoutAndCoordinatesKeepTheMachines) {
    const std::string machine = formatLocalZone(summer).c_str();
    struct Case {
        const char* word;
        double jd;
        const char* date;
        const char* zone;
    } cases[] = {
        {"Europe/Paris", summer, "2026-Jul-01 14:00:00", "Paris (UTC+2)"},
        {"paris", winter, "2026-Jan-01 13:00:00", "Paris (UTC+1)"},
        {"Buenos Aires", summer, "2026-Jul-01 09:00:00", "Buenos Aires (UTC-3)"},
        {"Kolkata", summer, "2026-Jul-01 17:30:00", "Kolkata (UTC+5:30)"},
        {"Mars:4.5,137.4", summer, "2026-Jul-01 12:00:00", "UTC"},
    };
    for (const Case& c : cases) {
        chooseRememberedPlace(c.word, "config.dat");
        ASSERT_TRUE(hasPlace()) << c.word;
        EXPECT_STREQ(c.date, formatSimulatedDate(c.jd).c_str()) << c.word;
        EXPECT_STREQ(c.zone, formatLocalZone(c.jd).c_str()) << c.word;
    }
    chooseRememberedPlace("48.8566,2.3522", "config.dat");
    EXPECT_EQ("48.8566,2.3522", rememberedPlace());
    EXPECT_EQ(machine, formatLocalZone(summer).c_str());
    clearPlace();
    EXPECT_EQ("", rememberedPlace());
}

TEST(CurrentPlace, AWordThatIsNoPlaceIsNamedAndLeavesNone) {
    chooseRememberedPlace("Europe/Paris", "config.dat");
    const std::string log =
        TestEngine::captureLog([] { chooseRememberedPlace("91,0", "/home/u/config.dat"); });
    EXPECT_EQ("ERROR: \"/home/u/config.dat\": place \"91,0\" has a latitude beyond 90 degrees; "
              "no place is used.\n",
              log);
    EXPECT_FALSE(hasPlace());
    EXPECT_EQ("", timeZoneInUse());
    // A zone that is not a file of the database is never handed to the C library.
    EXPECT_FALSE(useTimeZone("Nowhere/Atlantis"));
    EXPECT_FALSE(useTimeZone("../../etc/passwd"));
    EXPECT_EQ("", timeZoneInUse());
}

} // namespace
