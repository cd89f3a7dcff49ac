// Fuzzes the place reader (--place, the settings' place line) and the reader of the zone
// database's table of cities. A place read must lie on its body and read back from its own word
// to the same place; a refused one must say why in printable text; a table never yields a city
// outside the globe's coordinates.
#include "place/Place.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

const std::vector<City> cities = {
    {"Paris", "Europe/Paris", 48.8667, 2.3333},
    {"New York", "America/New_York", 40.7142, -74.0064},
    {"Paramaribo", "America/Paramaribo", 5.8333, -55.1667},
    {"Buenos Aires", "America/Argentina/Buenos_Aires", -34.6, -58.45},
};

bool samePlace(const Place& a, const Place& b) {
    return a.body == b.body && a.latitudeDeg == b.latitudeDeg && a.longitudeDeg == b.longitudeDeg &&
           a.heightM == b.heightM && a.city == b.city && a.zone == b.zone;
}

void checkPlace(const std::string& text) {
    const PlaceReading reading = readPlace(text, cities);
    if (!reading.ok) {
        if (reading.error.empty())
            __builtin_trap();
        for (char c : reading.error)
            if (!std::isprint(static_cast<unsigned char>(c)))
                __builtin_trap();
        return;
    }
    const Place& p = reading.place;
    if (!(std::fabs(p.latitudeDeg) <= 90.0) || !(p.longitudeDeg > -180.0 - 1e-9) ||
        !(p.longitudeDeg <= 180.0) || !(std::fabs(p.heightM) <= 100000.0))
        __builtin_trap();
    const std::string word = placeText(p);
    if (word.find_first_of(" \t\r\n") != std::string::npos)
        __builtin_trap();
    const PlaceReading back = readPlace(word, cities);
    if (!back.ok || !samePlace(back.place, p))
        __builtin_trap();
}

void checkTable(const uint8_t* data, size_t size) {
    FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "r");
    if (!file)
        return;
    int skipped = 0;
    std::string problem;
    for (const City& city : readCityTable(file, skipped, problem))
        if (!(std::fabs(city.latitudeDeg) <= 90.0) || !(std::fabs(city.longitudeDeg) <= 180.0) ||
            city.zone.empty() || city.name.empty())
            __builtin_trap();
    fclose(file);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    checkPlace(std::string(reinterpret_cast<const char*>(data), size));
    checkTable(data, size);
    return 0;
}
