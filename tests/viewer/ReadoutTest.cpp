// The date, distance and system information read-outs as texts.
#include "clock/SimClock.h"
#include "viewer/DateReadout.h"
#include "viewer/DistanceReadout.h"
#include "viewer/SystemInfoText.h"
#include "viewer/ViewerFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace irr;

TEST(DateReadout, ShowsTheLocalDateWithAstronomicalYears) {
    struct Case {
        const char* zone;
        double jd;
        const char* text;
    } cases[] = {
        {"UTC", 1538507.0, "-500-Mar-15 12:00:00"},
        {"UTC", 2299160.5 - 1.0 / 86400.0, "1582-Oct-04 23:59:59"},
        {"UTC", 2299160.5, "1582-Oct-15 00:00:00"},
        {"UTC", 2816787.0, "2999-Dec-31 12:00:00"},
        {"UTC", SimClock::firstJd, "-3000-Jan-01 00:00:00"},
        {"UTC", SimClock::lastJd, "3000-Dec-31 23:59:59"},
        {"UTC", 1721057.5, "0000-Jan-01 00:00:00"},
        {"UTC", 1721057.5 - 1.0 / 86400.0, "-001-Dec-31 23:59:59"},
        {"UTC", 2451545.0, "2000-Jan-01 12:00:00"},
        {"UTC", 2451545.0 - 0.0001 / 86400.0, "2000-Jan-01 12:00:00"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 2461222.916667, "2026-Jul-01 12:00:00"},
        {"JST-9", 2451544.5, "2000-Jan-01 09:00:00"},
        {"EST5EDT,M3.2.0,M11.1.0", 2451544.5, "1999-Dec-31 19:00:00"},
        // Berlin kept local mean time until 1893; the local date crosses the calendar switch.
        {"Europe/Berlin", 1538507.0, "-500-Mar-15 12:53:28"},
        {"Europe/Berlin", 2299160.5 - 1800.0 / 86400.0, "1582-Oct-15 00:23:28"},
        {"Europe/Berlin", 2816787.0, "2999-Dec-31 13:00:00"},
    };
    for (const Case& c : cases)
        withTimeZone(c.zone, [&] {
            EXPECT_STREQ(formatSimulatedDate(c.jd).c_str(), c.text) << c.zone << " " << c.jd;
        });
}

TEST(DateReadout, NamesTheZoneOfTheMoment) {
    struct Case {
        const char* zone;
        double jd;
        const char* text;
    } cases[] = {
        {"UTC", 2451545.0, "Local time (UTC)"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 2461222.916667, "Local time (UTC+2)"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 2451545.0, "Local time (UTC+1)"},
        {"IST-5:30", 2451545.0, "Local time (UTC+5:30)"},
        {"NST3:30", 2451545.0, "Local time (UTC-3:30)"},
        {"Europe/Berlin", 1538507.0, "Local time (UTC+0:53:28)"},
    };
    for (const Case& c : cases)
        withTimeZone(c.zone,
                     [&] { EXPECT_STREQ(formatLocalZone(c.jd).c_str(), c.text) << c.zone; });
}

TEST(DateReadout, SaysWhenTheClockStandsRunsBackOrStoppedAtAnEdge) {
    struct Case {
        SimClock clock;
        const char* text;
    } cases[] = {
        {SimClock(2451545.0, 60.0), ""},
        {SimClock(2451545.0, 0.0), "PAUSED"},
        {SimClock(2451545.0, -3600.0), "BACKWARDS"},
        {SimClock(2451545.0, 1.0), "REAL TIME"},
        {SimClock(SimClock::firstJd - 10.0, -60.0), "START OF RANGE"},
        {SimClock(SimClock::lastJd + 1.0, 0.0), "END OF RANGE"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(formatClockState(c.clock).c_str(), c.text) << c.text;
}

// The true distance of the scene's distance mapping: a planet's scene orbit reads its mean
// distance.
TEST(DistanceReadout, InvertsTheSceneDistanceMapping) {
    struct Case {
        f32 distance;
        const char* text;
    } cases[] = {
        {0.0f, "Sun: 0 Mkm = 0.00 a.u."},         {75.0f, "Sun: 29 Mkm = 0.19 a.u."},
        {150.0f, "Sun: 58 Mkm = 0.39 a.u."},      {400.0f, "Sun: 150 Mkm = 1.00 a.u."},
        {500.0f, "Sun: 189 Mkm = 1.26 a.u."},     {3700.0f, "Sun: 5907 Mkm = 39.48 a.u."},
        {6999.0f, "Sun: 14957 Mkm = 99.98 a.u."}, {7000.0f, "Sun: >15000 Mkm = 100 a.u."},
        {1.0e6f, "Sun: >15000 Mkm = 100 a.u."},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(formatDistance(c.distance).c_str(), c.text) << c.distance;
}

TEST(DistanceReadout, FieldOfViewInDegreesThenArcminutes) {
    EXPECT_EQ(core::stringw(L"FOV 90 deg"), formatFieldOfView(90.0));
    EXPECT_EQ(core::stringw(L"FOV 2 deg"), formatFieldOfView(2.0));
    EXPECT_EQ(core::stringw(L"FOV 119.4'"), formatFieldOfView(1.99));
    EXPECT_EQ(core::stringw(L"FOV 3.0'"), formatFieldOfView(0.05));
}

TEST(SystemInformationText, FormatsFiguresAndUnknownOnes) {
    SystemFigures figures{};
    figures.framesPerSecond = 60;
    figures.primitivesDrawn = 1234;
    figures.rendererName = L"OpenGL 4.5";
    figures.memoryKnown = true;
    figures.availableMegabytes = 512;
    figures.totalMegabytes = 2048;
    figures.osVersion = "Linux 6.1";
    EXPECT_EQ(std::wstring(formatSystemInformation(figures).c_str()),
              L"FPS:  60\nPOLYGONS DRAWN:  1234\nRENDERER:  OpenGL 4.5\nPROCESSOR SPEED:  unknown\n"
              L"MEMORY AVAILABLE:  512 Mb / 2048 Mb\nOS VERSION:  Linux 6.1");

    figures.processorSpeedKnown = true;
    figures.processorMHz = 2400;
    figures.memoryKnown = false;
    std::wstring text = formatSystemInformation(figures).c_str();
    EXPECT_NE(text.find(L"PROCESSOR SPEED:  2400 MHz\nMEMORY AVAILABLE:  unknown\n"),
              std::wstring::npos);

    figures.osVersion = core::stringc(std::string(3000, 'v').c_str());
    EXPECT_EQ(formatSystemInformation(figures).size(), 1023u);
}
