// Comets' perihelia on the scene's elements against published perihelion dates, and the hand-over
// between a comet's sets of elements.
#include "events/CometPerihelia.h"
#include "clock/Calendar.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

KeplerElements set(double epoch, double a, double e, double m, double n) {
    KeplerElements k;
    k.epochJd = epoch, k.a = a, k.e = e, k.m = m, k.n = n;
    return k;
}

// The elements of the scene's maps (build/runtime/maps/kuiper_belt.xml): Halley's sets of its
// 1986 apparition (Debian's stellarium-data ssystem_minor.ini) and of 2061
// (data/minor_elements.csv), and the one set of 67P/Churyumov-Gerasimenko, of its 2015 perihelion.
const CometOrbit halley{
    "Halley",
    {set(2474040.5, 17.737, 0.96658, 0.07323, 0.01319422314879),
     set(2446480.5, 17.94163126853, 0.967277, 0.1237398631008, 0.01296914015159)}};
const CometOrbit churyumov{"Churyumov-Gerasimenko",
                           {set(2457248.096296, 3.463402020066, 0.642289, 0, 0.1529148683001)}};

TEST(CometPerihelia, PassagesAgainstPublishedDates) {
    // Published perihelion dates: Halley 1910 April 20, 1986 February 9 and (predicted) 2061
    // July 28; 67P 2015 August 13 and 2021 November 2. The elements reach each within `days`:
    const struct {
        const CometOrbit* comet;
        CalendarDate published;
        double days;
        const char* why;
    } cases[] = {
        {&halley, {1986, 2, 9}, 0.1, "the 1986 set's own passage"},
        // Two-body motion on the 1986 set does not feel the planets over the 76 years back.
        {&halley, {1910, 4, 20}, 75, "the 1986 set carried back a turn"},
        // The 2061 set is given to four or five digits.
        {&halley, {2061, 7, 28}, 1.5, "the 2061 set's own passage"},
        {&churyumov, {2015, 8, 13}, 0.6, "the 2015 set's own passage"},
        // Jupiter's pull shortened the next turn; one set of elements cannot know it.
        {&churyumov, {2021, 11, 2}, 82, "the 2015 set carried on a turn"},
    };
    for (const auto& c : cases) {
        const double published = julianDate(c.published, 0, 0, 0);
        const std::vector<Event> found =
            findPerihelia({*c.comet}, published - 120.0, published + 120.0);
        ASSERT_EQ(1u, found.size()) << c.why;
        EXPECT_EQ(EventKind::perihelion, found[0].kind);
        EXPECT_EQ(c.comet->name, found[0].bodies);
        EXPECT_NEAR(published + 0.5, found[0].jdTt, c.days) << c.why;
    }
}

TEST(CometPerihelia, EachSetRulesTheYearsNearestItsEpoch) {
    // 1986 to 2062: the 1986 set until halfway to 2061's epoch (2023), then the 2061 set, whose
    // passage comes before the 1986 set's next one (2062 April) would have.
    const std::vector<Event> found = findPerihelia(
        {halley, churyumov}, julianDate({1985, 1, 1}, 0, 0, 0), julianDate({2063, 1, 1}, 0, 0, 0));
    std::vector<double> halleys;
    for (const Event& e : found)
        if (e.bodies == "Halley")
            halleys.push_back(e.jdTt);
    ASSERT_EQ(2u, halleys.size());
    EXPECT_NEAR(2446470.959, halleys[0], 0.001);
    EXPECT_NEAR(2474040.5 - 0.07323 / 0.01319422314879, halleys[1], 0.001);
    // 67P every 6.45 years, the rows in time order.
    EXPECT_EQ(14u, found.size());
    for (size_t i = 1; i < found.size(); ++i)
        EXPECT_LT(found[i - 1].jdTt, found[i].jdTt);
}

TEST(CometPerihelia, OpenOrUnmovingOrbitsGiveNone) {
    const CometOrbit broken{"Broken",
                            {set(2451545.0, 1.0, 1.2, 0, 1.0), set(2451545.0, 1.0, 0.5, 0, 0)}};
    EXPECT_TRUE(findPerihelia({broken}, 2451545.0 - 3650, 2451545.0 + 3650).empty());
}

} // namespace
