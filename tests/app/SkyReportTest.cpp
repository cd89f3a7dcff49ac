// The sky of a place against PyEphem for twenty places and dates of 1950-2045, both
// hemispheres and both polar circles: apparent places of date seen from the place, azimuth and
// altitude with and without refraction, and the day's rise, transit and set.
#include "app/SkyReport.h"

#include "clock/DateParser.h"
#include "place/SkyFromPlace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

namespace {

struct SkyCase {
    const char* where;
    double latitude, longitude, height;
    const char* date;
};

const SkyCase cases[] = {
    {"Paris at noon", 48.8566, 2.3522, 35, "2024-06-21T12:00Z"},
    {"Paris at midnight", 48.8566, 2.3522, 35, "2024-06-21T23:00Z"},
    {"Dallas in the eclipse", 32.7767, -96.797, 139, "2024-04-08T18:40Z"},
    {"Sydney", -33.8688, 151.2093, 58, "1975-01-15T03:00Z"},
    {"Buenos Aires", -34.6037, -58.3816, 25, "1999-08-11T20:00Z"},
    {"Tromso in the polar night", 69.6492, 18.9553, 10, "2010-12-21T11:00Z"},
    {"Tromso under the midnight sun", 69.6492, 18.9553, 10, "2015-06-21T00:00Z"},
    {"McMurdo", -77.846, 166.676, 24, "1986-01-01T00:00Z"},
    {"Reykjavik", 64.1466, -21.9426, 20, "2045-03-20T12:00Z"},
    {"Nairobi", -1.2921, 36.8219, 1795, "1960-05-05T06:00Z"},
    {"Quito", -0.1807, -78.4678, 2850, "1950-01-01T00:00Z"},
    {"Tokyo", 35.6762, 139.6503, 40, "2030-10-10T15:00Z"},
    {"Cape Town", -33.9249, 18.4241, 0, "2001-06-21T12:00Z"},
    {"Anchorage", 61.2181, -149.9003, 30, "1969-07-20T20:17Z"},
    {"Honolulu", 21.3069, -157.8583, 5, "2040-02-29T08:00Z"},
    {"Ushuaia", -54.8019, -68.303, 20, "2020-12-14T16:00Z"},
    {"Longyearbyen", 78.2232, 15.6267, 10, "2025-04-20T12:00Z"},
    {"Delhi", 28.6139, 77.209, 216, "1995-10-24T03:00Z"},
    {"Wellington", -41.2865, 174.7762, 0, "1955-07-01T00:00Z"},
    {"Moscow", 55.7558, 37.6173, 156, "2035-09-02T09:00Z"},
};

std::vector<std::string> csvFields(const std::string& line) {
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == ',')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

// PyEphem's lines, keyed by group and body.
std::map<std::string, std::vector<std::string>> pyephemSky(const std::vector<double>& numbers) {
    std::string command = "/usr/bin/python3 '" ORBIVANE_TEST_DATA "/place/pyephem_sky.py'";
    char text[40];
    for (double n : numbers) {
        snprintf(text, sizeof(text), " %.8f", n);
        command += text;
    }
    std::map<std::string, std::vector<std::string>> rows;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return rows;
    char line[512];
    while (fgets(line, sizeof(line), pipe)) {
        std::istringstream words(line);
        std::vector<std::string> row;
        for (std::string word; words >> word;)
            row.push_back(word);
        if (row.size() == 10)
            rows[row[0] + " " + row[1]] = row;
    }
    if (pclose(pipe) != 0)
        rows.clear();
    return rows;
}

double angleApart(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::fmin(d, 360.0 - d);
}

// A time cell (ISO 8601 or empty) against PyEphem's (a Julian date or "-"), within a minute.
void expectSameTime(const std::string& ours, const std::string& theirs, const char* what) {
    ASSERT_EQ(theirs == "-", ours.empty())
        << what << ": ours \"" << ours << "\", PyEphem " << theirs;
    if (ours.empty())
        return;
    const ParsedDate parsed = parseDate(ours);
    ASSERT_TRUE(parsed.ok) << ours;
    EXPECT_NEAR(std::stod(theirs), parsed.jdUt, 60.0 / 86400.0) << what;
}

TEST(SkyReport, AgreesWithPyEphemAtTwentyPlacesAndDates) {
    std::vector<double> numbers;
    std::vector<double> moments;
    for (const SkyCase& c : cases) {
        const ParsedDate date = parseDate(c.date);
        ASSERT_TRUE(date.ok) << c.date;
        moments.push_back(date.jdUt);
        for (double n :
             {c.latitude, c.longitude, c.height, date.jdUt, std::floor(date.jdUt - 0.5) + 0.5})
            numbers.push_back(n);
    }
    const auto reference = pyephemSky(numbers);
    ASSERT_EQ(20u * 9u, reference.size()) << "PyEphem (python3-ephem) did not answer";
    for (size_t i = 0; i < std::size(cases); ++i) {
        Place place;
        place.latitudeDeg = cases[i].latitude;
        place.longitudeDeg = cases[i].longitude;
        place.heightM = cases[i].height;
        const double dayStart = std::floor(moments[i] - 0.5) + 0.5;
        // Pluto has no planetary theory in PyEphem to compare with.
        for (int b = 0; b + 1 < skyBodyCount; ++b) {
            const std::string body = skyBody(b).name;
            SCOPED_TRACE(std::string(cases[i].where) + " " + cases[i].date + " " + body);
            const std::vector<std::string> ours =
                csvFields(skyCsvLine(b, place, moments[i], dayStart, dayStart + 1.0));
            const std::vector<std::string>& theirs = reference.at(std::to_string(i) + " " + body);
            ASSERT_EQ(11u, ours.size());
            EXPECT_EQ(body, ours[0]);
            const double dec = std::stod(ours[2]), alt = std::stod(ours[4]);
            // Right ascension and azimuth as arcs on the sky, which their circles shrink toward
            // the pole and the zenith.
            EXPECT_LT(angleApart(std::stod(ours[1]), std::stod(theirs[2])) *
                          std::cos(dec * 3.14159265358979 / 180),
                      0.01);
            EXPECT_NEAR(std::stod(theirs[3]), dec, 0.01);
            EXPECT_LT(angleApart(std::stod(ours[3]), std::stod(theirs[4])) *
                          std::cos(alt * 3.14159265358979 / 180),
                      0.01);
            EXPECT_NEAR(std::stod(theirs[5]), alt, 0.01);
            // Refraction is left off a degree below the horizon, where no horizon shows it.
            if (std::stod(ours[5]) > -1.0) {
                EXPECT_NEAR(std::stod(theirs[6]), std::stod(ours[5]), 0.01);
            }
            expectSameTime(ours[8], theirs[7], "rise");
            expectSameTime(ours[9], theirs[8], "transit");
            expectSameTime(ours[10], theirs[9], "set");
        }
    }
}

} // namespace
