// Formatting of the events' CSV.
#include "events/EventCsv.h"

#include "clock/Calendar.h"
#include "events/EventFinder.h"

#include <cstdlib>

std::string isoMoment(double jd) {
    const CalendarTime t = calendarTimeOf(jd);
    char text[48];
    snprintf(text, sizeof text, "%s%04d-%02d-%02dT%02d:%02d:%02dZ", t.date.year < 0 ? "-" : "",
             std::abs(t.date.year), t.date.month, t.date.day, t.hour, t.minute, t.second);
    return text;
}

std::string eventCsvLine(const Event& e) {
    std::string line = std::string(eventKindName(e.kind)) + "," + e.subtype + "," +
                       isoMoment(universalOfTerrestrial(e.jdTt)) + "," + isoMoment(e.jdTt) + "," +
                       e.bodies + ",";
    if (e.hasMagnitude) {
        char numbers[64];
        snprintf(numbers, sizeof numbers, "%.4f,%.4f", e.magnitude, e.gamma);
        line += numbers;
    } else {
        line += ",";
    }
    return line;
}

void writeEventsCsv(const std::vector<Event>& events, FILE* out) {
    fputs("kind,subtype,time_utc,time_tt,bodies,magnitude,gamma\n", out);
    for (const Event& e : events)
        fprintf(out, "%s\n", eventCsvLine(e).c_str());
}
