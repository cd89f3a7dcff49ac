// The radius table of the eclipse geometry against the scene's table of bodies.
#include "light/BodyRadii.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

// The radius table holds the same values as data/bodies.csv, the scene's table of bodies.
TEST(BodyRadii, MatchTheBodiesTable) {
    std::ifstream file(std::string(ORBIVANE_TEST_DATA) + "/../../data/bodies.csv");
    ASSERT_TRUE(file.good());
    std::string line;
    int rows = 0;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#' || line.rfind("name,", 0) == 0)
            continue;
        std::stringstream fields(line);
        std::string name, parent, map, kind, radius;
        std::getline(fields, name, ',');
        std::getline(fields, parent, ',');
        std::getline(fields, map, ',');
        std::getline(fields, kind, ',');
        std::getline(fields, radius, ',');
        EXPECT_EQ(std::stod(radius), trueRadiusKm(name.c_str())) << name;
        ++rows;
    }
    EXPECT_EQ(trueRadiusCount(), rows);
    EXPECT_EQ(0.0, trueRadiusKm("Halley"));
    EXPECT_EQ(0.0, trueRadiusKm(nullptr));
}
