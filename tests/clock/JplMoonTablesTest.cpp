// The reader of JPL's moon tables and the hand-over between them and a theory, on files built
// here: the sums of the series, every fault named, and no step where the tables end.
#include "clock/JplMoonTables.h"
#include "clock/TabledMoonTheory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

void put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out += char(v >> (8 * i) & 0xff);
}
void putDouble(std::string& out, double v) {
    uint64_t u;
    std::memcpy(&u, &v, 8);
    put32(out, uint32_t(u));
    put32(out, uint32_t(u >> 32));
}
void putFloat(std::string& out, float v) {
    uint32_t u;
    std::memcpy(&u, &v, 4);
    put32(out, u);
}

// One moon, "Mimas", from JD 1000 in two segments of 40 days at degree 2: per segment x = c0 +
// c1 T1 + c2 T2 with the coefficients below, y = the segment's number, z = 0.
std::string tableFile() {
    std::string out = "OVJPLM1\n";
    put32(out, 1);
    char name[16] = "Mimas";
    out.append(name, 16);
    putDouble(out, 1000.0);
    putDouble(out, 40.0);
    put32(out, 2);
    put32(out, 2);
    for (int segment = 0; segment < 2; ++segment) {
        for (float c : {1.0f, 0.5f, 0.25f})
            putFloat(out, c);
        for (float c : {float(segment), 0.0f, 0.0f})
            putFloat(out, c);
        for (int i = 0; i < 3; ++i)
            putFloat(out, 0.0f);
    }
    return out;
}

// A theory of one moon that always stands at (0, 1, 0).
class StillTheory : public MoonTheory {
  public:
    int moonIndex(const char* name) const override {
        return std::strcmp(name, "Mimas") == 0 ? 0 : -1;
    }
    Vec3d position(int, double) const override { return Vec3d(0.0, 1.0, 0.0); }
    double firstJd() const override { return 0.0; }
    double lastJd() const override { return 5000.0; }
};

} // namespace

TEST(JplMoonTables, SumsEachSegmentsSeries) {
    std::string error;
    const auto tables = JplMoonTables::read(tableFile(), error);
    ASSERT_TRUE(tables) << error;
    ASSERT_EQ(tables->seriesIndex("Mimas"), 0);
    EXPECT_EQ(tables->seriesIndex("Tethys"), -1);
    EXPECT_DOUBLE_EQ(tables->lastJd(0), 1080.0);
    // x in segment time t from -1 to 1: 1 + 0.5 t + 0.25 (2 t^2 - 1).
    struct Case {
        double jd, x, y;
    } const cases[] = {{1000.0, 1.0 - 0.5 + 0.25, 0.0},
                       {1020.0, 1.0 - 0.25, 0.0},
                       {1030.0, 1.0 + 0.25 + 0.25 * (2 * 0.25 - 1), 0.0},
                       {1060.0, 1.0 - 0.25, 1.0},
                       {1080.0, 1.0 + 0.5 + 0.25, 1.0}};
    for (const Case& c : cases) {
        const Vec3d p = tables->position(0, c.jd);
        EXPECT_NEAR(p.X, c.x, 1e-7) << c.jd;
        EXPECT_NEAR(p.Y, c.y, 1e-7) << c.jd;
        EXPECT_EQ(p.Z, 0.0) << c.jd;
    }
}

TEST(JplMoonTables, NamesWhatIsWrongWithAFile) {
    const std::string good = tableFile();
    std::string nan = good;
    const float bad = NAN;
    std::memcpy(&nan[good.size() - 4], &bad, 4);
    std::string zeroSegments = good;
    std::memset(&zeroSegments[12 + 16 + 16 + 4], 0, 4);
    struct Case {
        std::string bytes;
        const char* says;
    } const cases[] = {
        {"", "first bytes"},
        {"OVJPLM2\n" + good.substr(8), "first bytes"},
        {good.substr(0, 10), "count of moons"},
        {good.substr(0, 30), "heading"},
        {good.substr(0, good.size() - 1), "cut short"},
        {nan, "not numbers"},
        {zeroSegments, "out of range"},
        {good + "x", "left over"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(JplMoonTables::read(c.bytes, error)) << c.says;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

// Outside the tables' years the theory holds; inside, the tables, after a hand-over that moves
// from one to the other without a step.
TEST(TabledMoonTheory, HandsOverToTheTheoryWithoutAStep) {
    std::string error;
    std::shared_ptr<const JplMoonTables> tables = JplMoonTables::read(tableFile(), error);
    ASSERT_TRUE(tables) << error;
    const TabledMoonTheory theory(tables, std::make_shared<StillTheory>());
    double first = 0.0, last = 0.0;
    ASSERT_TRUE(theory.tableYears(0, first, last));
    EXPECT_EQ(theory.position(0, 999.0), Vec3d(0.0, 1.0, 0.0));
    EXPECT_EQ(theory.position(0, 1081.0), Vec3d(0.0, 1.0, 0.0));
    EXPECT_EQ(theory.position(0, 1040.0), tables->position(0, 1040.0));
    EXPECT_EQ(theory.moonIndex("Mimas"), 0);
    // Steps of a minute across each end change the place by no more than a minute's worth.
    const double minute = 1.0 / 1440.0;
    for (double edge : {first, last}) {
        const Vec3d a = theory.position(0, edge - minute), b = theory.position(0, edge + minute);
        EXPECT_LT((a - b).getLength(), 1e-6) << edge;
    }
    EXPECT_FALSE(theory.tableYears(1, first, last));
}
