// The cities a place can be named by: the zone database's table of zones, each with the
// coordinates of its principal city, so that a city brings its own time zone.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct City {
    std::string name; // "New York", from the zone's last part
    std::string zone; // "America/New_York"
    double latitudeDeg = 0.0, longitudeDeg = 0.0;
};

// Reads a zone table (zone.tab or zone1970.tab: a country code, ISO 6709 coordinates such as
// +4852+00220 or +404251-0740023, the zone, a comment; tab separated, # comments). Lines that
// cannot be read are skipped and counted in `skipped`; the first is named in `firstProblem`.
std::vector<City> readCityTable(FILE* file, int& skipped, std::string& firstProblem);

// The cities of the zone database's own table (zone.tab, else zone1970.tab, in $TZDIR or
// /usr/share/zoneinfo), read once; empty, after an "ERROR: " line, when neither can be read.
const std::vector<City>& systemCities();
