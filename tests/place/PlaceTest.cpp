// Places read from text: coordinates, a body and coordinates, a city of the zone table; what is
// refused and why; the one word a place is kept as.
#include "place/Place.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

std::vector<City> fixtureCities(int& skipped, std::string& problem) {
    FILE* file = fopen(ORBIVANE_TEST_DATA "/place/zone.tab", "r");
    EXPECT_NE(nullptr, file);
    if (!file)
        return {};
    std::vector<City> cities = readCityTable(file, skipped, problem);
    fclose(file);
    return cities;
}

std::vector<City> fixtureCities() {
    int skipped = 0;
    std::string problem;
    return fixtureCities(skipped, problem);
}

TEST(CityTable, ReadsBothFormsOfCoordinatesAndSkipsLinesThatAreNoZone) {
    int skipped = 0;
    std::string problem;
    const std::vector<City> cities = fixtureCities(skipped, problem);
    ASSERT_EQ(6u, cities.size());
    EXPECT_EQ(5, skipped) << "a latitude past 90, a missing longitude or sign, a path, no zone";
    EXPECT_EQ("\"XX\t+9130+00000\tBad/Latitude\"", problem);
    EXPECT_EQ("New York", cities[1].name);
    EXPECT_EQ("America/New_York", cities[1].zone);
    EXPECT_NEAR(40.0 + 42.0 / 60 + 51.0 / 3600, cities[1].latitudeDeg, 1e-12);
    EXPECT_NEAR(-(74.0 + 0.0 / 60 + 23.0 / 3600), cities[1].longitudeDeg, 1e-12);
    EXPECT_EQ("Buenos Aires", cities[2].name);
    EXPECT_NEAR(-(34.0 + 36.0 / 60), cities[2].latitudeDeg, 1e-12);
}

TEST(Place, ReadsCoordinatesBodiesAndCities) {
    const std::vector<City> cities = fixtureCities();
    struct Case {
        const char* text;
        const char* body;
        double latitude, longitude, height;
        const char* city;
        const char* zone;
        const char* word; // placeText
    } cases[] = {
        {"48.8566,2.3522,35", "Earth", 48.8566, 2.3522, 35, "", "", "48.8566,2.3522,35"},
        {" -33.87 , 151.21 ", "Earth", -33.87, 151.21, 0, "", "", "-33.87,151.21"},
        {"48.85N,2.35W", "Earth", 48.85, -2.35, 0, "", "", "48.85,-2.35"},
        {"33.9s, 18.4e", "Earth", -33.9, 18.4, 0, "", "", "-33.9,18.4"},
        {"-90,270", "Earth", -90, -90, 0, "", "", "-90,-90"},
        {"Mars:4.5,137.4", "Mars", 4.5, 137.4, 0, "", "UTC", "Mars:4.5,137.4"},
        {"moon :0.674,23.473,-1200", "Moon", 0.674, 23.473, -1200, "", "UTC",
         "Moon:0.674,23.473,-1200"},
        {"Europa:0,0", "Europa", 0, 0, 0, "", "UTC", "Europa:0,0"},
        {"marss:1,2", "Mars", 1, 2, 0, "", "UTC", "Mars:1,2"},
        {"Paris", "Earth", 48 + 52 / 60.0, 2 + 20 / 60.0, 0, "Paris", "Europe/Paris",
         "Europe/Paris"},
        {"new york", "Earth", 40 + 42 / 60.0 + 51 / 3600.0, -(74 + 23 / 3600.0), 0, "New York",
         "America/New_York", "America/New_York"},
        {"New_York", "Earth", 40 + 42 / 60.0 + 51 / 3600.0, -(74 + 23 / 3600.0), 0, "New York",
         "America/New_York", "America/New_York"},
        {"buenos aries", "Earth", -(34 + 36 / 60.0), -(58 + 27 / 60.0), 0, "Buenos Aires",
         "America/Argentina/Buenos_Aires", "America/Argentina/Buenos_Aires"},
        {"America/Paramaribo", "Earth", 5 + 50 / 60.0, -(55 + 10 / 60.0), 0, "Paramaribo",
         "America/Paramaribo", "America/Paramaribo"},
        {"mcmurdo", "Earth", -(77 + 50 / 60.0), 166 + 36 / 60.0, 0, "McMurdo", "Antarctica/McMurdo",
         "Antarctica/McMurdo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const PlaceReading reading = readPlace(c.text, cities);
        ASSERT_TRUE(reading.ok) << reading.error;
        const Place& p = reading.place;
        EXPECT_EQ(c.body, p.body);
        EXPECT_NEAR(c.latitude, p.latitudeDeg, 1e-12);
        EXPECT_NEAR(c.longitude, p.longitudeDeg, 1e-12);
        EXPECT_EQ(c.height, p.heightM);
        EXPECT_EQ(c.city, p.city);
        EXPECT_EQ(c.zone, p.zone);
        EXPECT_EQ(c.word, placeText(p));
        // The word reads back to the same place.
        const PlaceReading back = readPlace(placeText(p), cities);
        ASSERT_TRUE(back.ok) << back.error;
        EXPECT_EQ(p.body, back.place.body);
        EXPECT_EQ(p.latitudeDeg, back.place.latitudeDeg);
        EXPECT_EQ(p.longitudeDeg, back.place.longitudeDeg);
        EXPECT_EQ(p.heightM, back.place.heightM);
        EXPECT_EQ(p.zone, back.place.zone);
    }
}

TEST(Place, RefusesWhatIsNoPlaceSayingWhy) {
    const std::vector<City> cities = fixtureCities();
    struct Case {
        const char* text;
        const char* why;
    } cases[] = {
        {"", "is empty"},
        {"  ", "is empty"},
        {"48.85", "is not LAT,LON[,HEIGHT_M]"},
        {"48.85,2.35,10,4", "is not LAT,LON[,HEIGHT_M]"},
        {"48.85,,2", "is not LAT,LON[,HEIGHT_M]"},
        {"1e2,3", "is not LAT,LON[,HEIGHT_M]"},
        {"0x10,3", "is not LAT,LON[,HEIGHT_M]"},
        {"nan,3", "names no city of the zone database's table"},
        {"-N,3", "is not LAT,LON[,HEIGHT_M]"},
        {"48.8.5,2", "is not LAT,LON[,HEIGHT_M]"},
        {"-48N,2", "is not LAT,LON[,HEIGHT_M]"},
        {"48.85E,2.35N", "is not LAT,LON[,HEIGHT_M]"},
        {"90.5,0", "has a latitude beyond 90 degrees"},
        {"-91,0", "has a latitude beyond 90 degrees"},
        {"10,361", "has a longitude outside -180 to 360 degrees"},
        {"10,-180.5", "has a longitude outside -180 to 360 degrees"},
        {"10,20,100001", "has a height outside"},
        {"Phobos:0,0,-6000", "has a height outside"},
        {"Atlantis", "names no city of the zone database's table"},
        {"Par", "could be any of the cities Paris, Paramaribo"},
        {"Vulcan:1,2", "names no body to stand on: \"Vulcan\" is none of the bodies"},
        {"M:1,2", "names no body to stand on: \"M\" could be any of Mercury, Moon, Mars"},
        {"Sun:1,2", "names no body to stand on: \"Sun\""},
        {":1,2", "names no body to stand on"},
        {"Mars:north", "is not LAT,LON[,HEIGHT_M]"},
        {"Mars:91,0", "has a latitude beyond 90 degrees"},
    };
    for (const Case& c : cases) {
        const PlaceReading reading = readPlace(c.text, cities);
        EXPECT_FALSE(reading.ok) << c.text;
        EXPECT_NE(std::string::npos, reading.error.find(c.why)) << c.text << ": " << reading.error;
    }
    EXPECT_NE(std::string::npos, readPlace("Paris", {}).error.find("no table of cities"));
}

} // namespace
