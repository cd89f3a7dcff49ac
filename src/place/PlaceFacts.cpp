// The facts panel's lines for the place; the day's rise, transit and set are worked out once a
// day and body, not once a frame.
#include "place/PlaceFacts.h"

#include "clock/Calendar.h"
#include "clock/LocalTime.h"
#include "place/CurrentPlace.h"
#include "place/RiseSet.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

struct CachedDay {
    int body = -1;
    double dayStart = 0.0;
    std::string place;
    DayEvents events{};
};

CachedDay cached;

struct CachedTwilight {
    double dayStart = 0.0;
    std::string place;
    Twilights twilights{};
};

CachedTwilight cachedTwilight;

std::string localClock(double jdUt) {
    if (std::isnan(jdUt))
        return "";
    const CalendarTime t = calendarTimeOf(jdUt + localOffsetSeconds(jdUt) / 86400.0 + 30.0 / 86400);
    char text[16];
    snprintf(text, sizeof(text), "%02d:%02d", t.hour, t.minute);
    return text;
}

const DayEvents& eventsOfDay(int body, double jdUt) {
    double dayStart = 0.0, dayEnd = 0.0;
    localDayOf(jdUt, dayStart, dayEnd);
    const std::string place = rememberedPlace();
    if (cached.body != body || cached.dayStart != dayStart || cached.place != place) {
        cached.body = body;
        cached.dayStart = dayStart;
        cached.place = place;
        cached.events = dayEventsOf(skyBody(body), currentPlace(), dayStart, dayEnd);
    }
    return cached.events;
}

// "Civil dawn 05:04, dusk 22:41", then the nautical and astronomical ones ("none" where the day
// has none).
std::vector<std::string> twilightLines(double jdUt) {
    double dayStart = 0.0, dayEnd = 0.0;
    localDayOf(jdUt, dayStart, dayEnd);
    const std::string place = rememberedPlace();
    if (cachedTwilight.dayStart != dayStart || cachedTwilight.place != place) {
        cachedTwilight.dayStart = dayStart;
        cachedTwilight.place = place;
        cachedTwilight.twilights = twilightsOf(currentPlace(), dayStart, dayEnd);
    }
    const Twilights& t = cachedTwilight.twilights;
    const char* names[3] = {"Civil", "Nautical", "Astronomical"};
    std::vector<std::string> lines;
    for (int i = 0; i < 3; ++i)
        lines.push_back(std::string(names[i]) + " dawn " +
                        (std::isnan(t.dawn[i]) ? "none" : localClock(t.dawn[i])) + ", dusk " +
                        (std::isnan(t.dusk[i]) ? "none" : localClock(t.dusk[i])));
    return lines;
}

std::string eventText(const char* verb, const char* none, double jd) {
    return std::isnan(jd) ? none : std::string(verb) + " " + localClock(jd);
}

} // namespace

std::vector<std::string> placeFactLines(const char* bodyName, double jdUt) {
    if (!hasPlace() || currentPlace().body != "Earth" || !bodyName)
        return {};
    int body = -1;
    for (int i = 0; i < skyBodyCount; ++i)
        if (strcmp(skyBody(i).name, bodyName) == 0)
            body = i;
    if (body < 0)
        return {};
    const SkyPlace sky = skyPlaceOf(skyBody(body), currentPlace(), jdUt);
    char altitude[64], azimuth[32];
    snprintf(altitude, sizeof(altitude), "Altitude %+.2f deg, %+.2f refracted", sky.altitudeDeg,
             sky.apparentAltitudeDeg);
    snprintf(azimuth, sizeof(azimuth), "Azimuth %.2f deg", sky.azimuthDeg);
    const DayEvents& day = eventsOfDay(body, jdUt);
    std::vector<std::string> lines = {altitude, azimuth,
                                      eventText("Rises", "Does not rise", day.rise) + ", " +
                                          eventText("transits", "no transit", day.transit) + ", " +
                                          eventText("sets", "does not set", day.set)};
    if (skyBody(body).sun)
        for (const std::string& line : twilightLines(jdUt))
            lines.push_back(line);
    return lines;
}
