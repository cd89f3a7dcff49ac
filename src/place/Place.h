// Where the observer stands: a point on the surface of the Earth or of another body with a
// radius, read from what the user typed ("Paris", "48.8566,2.3522,35", "Mars:4.5,137.4").
#pragma once

#include "place/CityTable.h"

#include <string>
#include <vector>

struct Place {
    std::string body = "Earth";
    double latitudeDeg = 0.0;  // north positive, -90 to 90
    double longitudeDeg = 0.0; // east positive, above -180 up to 180
    double heightM = 0.0;      // above the body's mean radius
    std::string city;          // the city it was named by, or empty for typed coordinates
    // The time zone of its local time: a city's own, "UTC" away from the Earth, or empty for
    // coordinates on the Earth (the machine's zone).
    std::string zone;
};

struct PlaceReading {
    bool ok = false;
    Place place;
    std::string error; // why the text is no place (when not ok), printable
};

// Reads "LAT,LON[,HEIGHT_M]" (degrees, north and east positive, or with N S E W after the
// number), "BODY:LAT,LON[,HEIGHT_M]" (a body named as Find names it, typos forgiven) or a city
// of `cities` (its name or its zone, typos forgiven; a name several cities match equally well is
// refused, naming them).
PlaceReading readPlace(const std::string& text, const std::vector<City>& cities);

// The place as one word that readPlace reads back to it: a city's zone ("Europe/Paris") or its
// coordinates ("48.8566,2.3522,35", "Mars:4.5,137.4").
std::string placeText(const Place& place);

// The bodies a place can stand on: every body with a known radius but the Sun.
std::vector<std::string> placeBodies();
