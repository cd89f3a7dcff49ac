// The eclipse captions' circumstances, worded and in the local time the caption uses.
#include "viewer/EclipseCaption.h"
#include "clock/Calendar.h"
#include "events/LunarEclipses.h"
#include "events/SolarEclipses.h"
#include "viewer/ViewerFixture.h"

#include <gtest/gtest.h>

namespace {

struct CaptionCase {
    bool solar;
    CalendarDate date;
    int hour;
    const wchar_t* text;
};

// NASA: 2025-03-14 umbra 05:09-08:47, total 06:26-07:31 UT; 2023-10-28 partial 19:35-20:52 UT;
// 2023-10-14 annular for 5m17s at 11.4 N 83.1 W, 187 km wide (ours: 317.7 s, 187.5 km); the
// partial solar eclipse of 2022-10-25 has no central line to tell of.
const CaptionCase cases[] = {
    {false, {2025, 3, 14}, 7, L"; in the umbra 05:09 to 08:47, total 06:26 to 07:31"},
    {false, {2023, 10, 28}, 20, L"; in the umbra 19:35 to 20:52"},
    {true, {2023, 10, 14}, 18, L"; annular for 5m 18s at 11.4 N 83.1 W, the path 188 km wide"},
    {true, {2022, 10, 25}, 11, L""}, // partial
};

TEST(EclipseCaption, SaysWhereAndWhenInLocalTime) {
    withTimeZone("UTC", [] {
        for (const CaptionCase& c : cases) {
            Event e;
            const double near = julianDate(c.date, c.hour, 0, 0);
            ASSERT_TRUE(c.solar ? solarEclipseNear(near, e) : lunarEclipseNear(near, e));
            EXPECT_EQ(std::wstring(c.text), eclipseCircumstancesText(e).c_str()) << c.date.year;
        }
    });
    withTimeZone("America/New_York", [] {
        Event e;
        ASSERT_TRUE(lunarEclipseNear(julianDate({2025, 3, 14}, 7, 0, 0), e));
        EXPECT_EQ(std::wstring(L"; in the umbra 01:09 to 04:47, total 02:26 to 03:31"),
                  eclipseCircumstancesText(e).c_str());
    });
}

} // namespace
