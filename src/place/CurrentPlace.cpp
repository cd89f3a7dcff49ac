// The one place of this run.
#include "place/CurrentPlace.h"

#include "base/Log.h"
#include "clock/LocalTime.h"

namespace {

bool chosen = false;
Place standing;

} // namespace

bool hasPlace() {
    return chosen;
}

const Place& currentPlace() {
    return standing;
}

bool choosePlace(const Place& place) {
    if (!useTimeZone(place.zone))
        return false;
    standing = place;
    chosen = true;
    return true;
}

void clearPlace() {
    useTimeZone("");
    standing = Place();
    chosen = false;
}

void chooseRememberedPlace(const std::string& word, const char* fileName) {
    if (word.empty()) {
        clearPlace();
        return;
    }
    const PlaceReading reading = readPlace(word, systemCities());
    if (!reading.ok) {
        logMessage("ERROR: \"%s\": place \"%s\" %s; no place is used.", fileName, word.c_str(),
                   reading.error.c_str());
        clearPlace();
        return;
    }
    if (!choosePlace(reading.place)) {
        logMessage("ERROR: \"%s\": place \"%s\": its time zone \"%s\" is not in the zone "
                   "database; no place is used.",
                   fileName, word.c_str(), reading.place.zone.c_str());
        clearPlace();
    }
}

std::string rememberedPlace() {
    return chosen ? placeText(standing) : "";
}
