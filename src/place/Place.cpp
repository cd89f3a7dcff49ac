// Reading a place from text: coordinates, a body and coordinates, or a city.
#include "place/Place.h"

#include "light/BodyRadii.h"
#include "nav/FindRanking.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Text for an error line: what cannot be printed is shown as '?', and long text is cut.
std::string shown(const std::string& text) {
    std::string out;
    for (char c : text.substr(0, 60))
        out += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
    return text.size() > 60 ? out + "..." : out;
}

// A plain decimal number ("48.85", "-0.5", "+2"), then optionally one of two letters that give
// the sign ("48.85N", "2.3W"). No exponents, no hex, no inf or nan.
bool readNumber(const std::string& field, char plus, char minus, double& value) {
    std::string text = trimmed(field);
    int sign = 0;
    if (!text.empty() && (plus || minus)) {
        const char last = static_cast<char>(std::toupper(static_cast<unsigned char>(text.back())));
        if (last == plus || last == minus) {
            sign = last == plus ? 1 : -1;
            text = trimmed(text.substr(0, text.size() - 1));
        }
    }
    if (text.empty() || text.size() > 24 ||
        text.find_first_not_of("0123456789.+-") != std::string::npos)
        return false;
    if (sign != 0 && (text[0] == '-' || text[0] == '+'))
        return false;
    char* end = nullptr;
    value = strtod(text.c_str(), &end);
    if (*end != '\0' || !std::isfinite(value))
        return false;
    if (sign < 0)
        value = -value;
    return true;
}

// Coordinates are kept to a nanodegree (0.1 mm on the Earth) and heights to a millimetre, so
// that a place written with that many decimals reads back to the very same numbers.
double rounded(double value, double steps) {
    return std::round(value * steps) / steps;
}

std::string number(double value, int decimals) {
    char text[48];
    snprintf(text, sizeof(text), "%.*f", decimals, value);
    std::string out = text;
    out.erase(out.find_last_not_of('0') + 1);
    if (out.back() == '.')
        out.pop_back();
    return out == "-0" ? "0" : out;
}

std::vector<std::string> splitCommas(const std::string& text) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == ',')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// The one name that `query` matches best; several equally good (but not exact) are ambiguous,
// and `why` then lists them ("Paris, Paramaribo"); -1 with `why` empty when none matches.
int bestMatch(const std::string& query, const std::vector<FindNames>& names, std::string& why) {
    const irr::core::stringw wide(query.c_str());
    TitleMatch best = TitleMatch::none;
    std::vector<int> found;
    for (size_t i = 0; i < names.size(); ++i) {
        const TitleMatch match = matchTitle(wide, names[i]);
        if (match == TitleMatch::none || match > best)
            continue;
        if (match < best)
            found.clear();
        best = match;
        found.push_back(static_cast<int>(i));
    }
    if (found.size() == 1 || (!found.empty() && best == TitleMatch::exact))
        return found[0];
    why.clear();
    for (size_t i = 0; i < found.size() && i < 5; ++i)
        why += (i ? ", " : "") + std::string(names[found[i]].title.c_str());
    why += found.size() > 5 ? ", ..." : "";
    return -1;
}

bool readBody(const std::string& name, Place& place, std::string& why) {
    std::vector<FindNames> names;
    for (const std::string& body : placeBodies())
        names.push_back({irr::core::stringc(body.c_str())});
    std::string several;
    const int found = bestMatch(trimmed(name), names, several);
    if (found < 0) {
        why = "names no body to stand on: \"" + shown(name) + "\" " +
              (several.empty() ? "is none of the bodies with a known radius"
                               : "could be any of " + several);
        return false;
    }
    place.body = names[found].title.c_str();
    return true;
}

bool readCoordinates(const std::string& text, Place& place, std::string& why) {
    const std::vector<std::string> parts = splitCommas(text);
    double latitude = 0.0, longitude = 0.0, height = 0.0;
    if (parts.size() < 2 || parts.size() > 3 || !readNumber(parts[0], 'N', 'S', latitude) ||
        !readNumber(parts[1], 'E', 'W', longitude) ||
        (parts.size() == 3 && !readNumber(parts[2], 0, 0, height))) {
        why = "is not LAT,LON[,HEIGHT_M] in degrees and metres, such as 48.8566,2.3522,35";
        return false;
    }
    if (std::fabs(latitude) > 90.0) {
        why = "has a latitude beyond 90 degrees";
        return false;
    }
    if (longitude < -180.0 || longitude > 360.0) {
        why = "has a longitude outside -180 to 360 degrees";
        return false;
    }
    const double radiusM = trueRadiusKm(place.body.c_str()) * 1000.0;
    if (std::fabs(height) > 100000.0 || height <= -radiusM / 2.0) {
        why = "has a height outside -100000 to 100000 metres (above half the body's radius)";
        return false;
    }
    if (longitude > 180.0)
        longitude -= 360.0;
    place.latitudeDeg = rounded(latitude, 1e9);
    place.longitudeDeg = rounded(longitude, 1e9);
    if (place.longitudeDeg <= -180.0)
        place.longitudeDeg = 180.0;
    place.heightM = rounded(height, 1e3);
    place.zone = place.body == "Earth" ? "" : "UTC";
    return true;
}

bool readCity(const std::string& text, const std::vector<City>& cities, Place& place,
              std::string& why) {
    std::vector<FindNames> names;
    for (const City& city : cities)
        names.push_back({irr::core::stringc(city.name.c_str()), {city.zone.c_str()}});
    std::string several;
    const int found = bestMatch(text, names, several);
    if (found < 0) {
        why = !several.empty() ? "could be any of the cities " + several
              : cities.empty() ? "names no city: no table of cities could be read"
                               : "names no city of the zone database's table";
        return false;
    }
    const City& city = cities[found];
    place.latitudeDeg = city.latitudeDeg;
    place.longitudeDeg = city.longitudeDeg;
    place.city = city.name;
    place.zone = city.zone;
    return true;
}

bool startsLikeNumber(const std::string& text) {
    return !text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-' ||
                             text[0] == '+' || text[0] == '.');
}

} // namespace

std::vector<std::string> placeBodies() {
    std::vector<std::string> bodies;
    for (int i = 0; i < trueRadiusCount(); ++i)
        if (strcmp(trueRadiusName(i), "Sun") != 0)
            bodies.push_back(trueRadiusName(i));
    return bodies;
}

PlaceReading readPlace(const std::string& typed, const std::vector<City>& cities) {
    PlaceReading reading;
    const std::string text = trimmed(typed);
    std::string why;
    bool ok = false;
    if (text.empty()) {
        why = "is empty: name a city, or give LAT,LON or BODY:LAT,LON";
    } else if (text.size() > 200) {
        why = "is too long for a place";
    } else if (text.find(':') != std::string::npos) {
        const size_t colon = text.find(':');
        ok = readBody(text.substr(0, colon), reading.place, why) &&
             readCoordinates(text.substr(colon + 1), reading.place, why);
    } else if (startsLikeNumber(text)) {
        ok = readCoordinates(text, reading.place, why);
    } else {
        ok = readCity(text, cities, reading.place, why);
    }
    reading.ok = ok;
    if (!ok) {
        reading.place = Place();
        reading.error = why;
    }
    return reading;
}

std::string placeText(const Place& place) {
    if (!place.city.empty())
        return place.zone;
    std::string text = place.body == "Earth" ? "" : place.body + ":";
    text += number(place.latitudeDeg, 9) + "," + number(place.longitudeDeg, 9);
    if (place.heightM != 0.0)
        text += "," + number(place.heightM, 3);
    return text;
}
