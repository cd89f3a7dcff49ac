// The time panel's texts, from the clock's calendar and the C library's local offset.
#include "viewer/DateReadout.h"

#include "clock/Calendar.h"
#include "clock/LocalTime.h"
#include "clock/SimClock.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace irr;

namespace {

const char monthNames[12][4] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

} // namespace

core::stringc formatSimulatedDate(double jdUt) {
    const CalendarTime t = calendarTimeOf(jdUt + localOffsetSeconds(jdUt) / 86400.0);
    char text[64];
    // %04d writes -500 as "-500" and 5 as "0005": four characters either side of year 0.
    snprintf(text, sizeof(text), "%04d-%s-%02d %02d:%02d:%02d", t.date.year,
             monthNames[(t.date.month + 11) % 12], t.date.day, t.hour, t.minute, t.second);
    return core::stringc(text);
}

namespace {

// "+2", "-3:30", "+0:53:28" (nothing for 0): an offset of seconds east of Greenwich.
std::string offsetText(long offset) {
    if (offset == 0)
        return "";
    const long size = std::labs(offset);
    char text[32];
    int n = snprintf(text, sizeof(text), "%c%ld", offset < 0 ? '-' : '+', size / 3600);
    if (size % 3600 != 0)
        n += snprintf(text + n, sizeof(text) - n, ":%02ld", size / 60 % 60);
    if (size % 60 != 0)
        snprintf(text + n, sizeof(text) - n, ":%02ld", size % 60);
    return text;
}

// A chosen zone is named by its last part, as its city is known: "America/Argentina/Buenos_Aires"
// is "Buenos Aires", short enough for the caption beside the clock's state.
std::string zoneCity(const std::string& zone) {
    std::string city = zone.substr(zone.rfind('/') + 1);
    for (char& c : city)
        if (c == '_')
            c = ' ';
    return city;
}

} // namespace

core::stringc formatLocalZone(double jdUt) {
    const std::string& zone = timeZoneInUse();
    const std::string offset = "(UTC" + offsetText(localOffsetSeconds(jdUt)) + ")";
    if (zone == "UTC")
        return core::stringc("UTC");
    if (!zone.empty())
        return core::stringc((zoneCity(zone) + " " + offset).c_str());
    return core::stringc(("Local time " + offset).c_str());
}

core::stringc formatClockState(const SimClock& clock) {
    if (clock.edge() == SimClock::Edge::start)
        return core::stringc("START OF RANGE");
    if (clock.edge() == SimClock::Edge::end)
        return core::stringc("END OF RANGE");
    if (clock.rate() == 0.0)
        return core::stringc("PAUSED");
    if (clock.rate() < 0.0)
        return core::stringc("BACKWARDS");
    if (clock.rate() == 1.0)
        return core::stringc("REAL TIME");
    return core::stringc("");
}
