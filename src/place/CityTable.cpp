// Reading the zone database's table of zones and their cities.
#include "place/CityTable.h"

#include "base/Log.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

// One coordinate of ISO 6709: a sign, then DDMM or DDMMSS (DDDMM or DDDMMSS for a longitude).
// Returns the characters read, 0 when they do not make one.
size_t readAngle(const char* text, int degreeDigits, double limit, double& degrees) {
    if (*text != '+' && *text != '-')
        return 0;
    size_t digits = 0;
    while (std::isdigit(static_cast<unsigned char>(text[1 + digits])))
        ++digits;
    if (digits != static_cast<size_t>(degreeDigits + 2) &&
        digits != static_cast<size_t>(degreeDigits + 4))
        return 0;
    int parts[3] = {0, 0, 0};
    for (size_t i = 0; i < digits; ++i) {
        const int part = i < static_cast<size_t>(degreeDigits) ? 0 : 1 + (i - degreeDigits) / 2;
        parts[part] = parts[part] * 10 + (text[1 + i] - '0');
    }
    if (parts[1] >= 60 || parts[2] >= 60)
        return 0;
    degrees = parts[0] + parts[1] / 60.0 + parts[2] / 3600.0;
    if (degrees > limit)
        return 0;
    if (*text == '-')
        degrees = -degrees;
    return 1 + digits;
}

std::string cityOfZone(const std::string& zone) {
    std::string name = zone.substr(zone.rfind('/') + 1);
    for (char& c : name)
        if (c == '_')
            c = ' ';
    return name;
}

bool isZoneName(const std::string& zone) {
    if (zone.empty() || zone.size() > 64)
        return false;
    for (char c : zone)
        if (!std::isalnum(static_cast<unsigned char>(c)) && !strchr("_-+/", c))
            return false;
    return zone[0] != '/' && zone.back() != '/';
}

// The fields of one tab-separated line.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> parts(1);
    for (char c : line) {
        if (c == '\t')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

bool readCity(const std::string& line, City& city) {
    const std::vector<std::string> parts = fields(line);
    if (parts.size() < 3 || !isZoneName(parts[2]))
        return false;
    const char* place = parts[1].c_str();
    const size_t latitude = readAngle(place, 2, 90.0, city.latitudeDeg);
    if (!latitude)
        return false;
    const size_t longitude = readAngle(place + latitude, 3, 180.0, city.longitudeDeg);
    if (!longitude || place[latitude + longitude] != '\0')
        return false;
    city.zone = parts[2];
    city.name = cityOfZone(city.zone);
    return true;
}

std::vector<City> readFile(const std::string& path) {
    FILE* file = fopen(path.c_str(), "r");
    if (!file)
        return {};
    int skipped = 0;
    std::string problem;
    std::vector<City> cities = readCityTable(file, skipped, problem);
    fclose(file);
    if (skipped > 0)
        logMessage("ERROR: \"%s\": %d lines are not a zone with its coordinates, the first: %s",
                   path.c_str(), skipped, problem.c_str());
    return cities;
}

} // namespace

std::vector<City> readCityTable(FILE* file, int& skipped, std::string& firstProblem) {
    std::vector<City> cities;
    skipped = 0;
    std::string line;
    int c;
    do {
        c = fgetc(file);
        if (c != '\n' && c != EOF) {
            if (line.size() < 4096)
                line += static_cast<char>(c);
            continue;
        }
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        City city;
        if (!line.empty() && line[0] != '#') {
            if (readCity(line, city))
                cities.push_back(city);
            else if (skipped++ == 0)
                firstProblem = "\"" + line.substr(0, 80) + "\"";
        }
        line.clear();
    } while (c != EOF);
    return cities;
}

const std::vector<City>& systemCities() {
    static const std::vector<City> cities = [] {
        const char* folder = getenv("TZDIR");
        const std::string base = folder && *folder ? folder : "/usr/share/zoneinfo";
        std::vector<City> found = readFile(base + "/zone.tab");
        if (found.empty())
            found = readFile(base + "/zone1970.tab");
        if (found.empty())
            logMessage("ERROR: No city can be named: neither \"%s/zone.tab\" nor zone1970.tab "
                       "holds a zone with its coordinates (Debian's tzdata has them).",
                       base.c_str());
        return found;
    }();
    return cities;
}
