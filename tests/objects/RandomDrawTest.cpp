// The shared random draw: whole numbers from 0 to 32767, repeatable from a seed.
#include "objects/RandomDraw.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

TEST(RandomDrawTest, DrawsFillTheRange0To32767) {
    srand(99);
    int low = 32767, high = 0;
    std::vector<int> first;
    for (int i = 0; i < 20000; ++i) {
        int draw = drawRandom();
        ASSERT_GE(draw, 0);
        ASSERT_LE(draw, 32767);
        low = std::min(low, draw);
        high = std::max(high, draw);
        if (i < 5)
            first.push_back(draw);
    }
    EXPECT_LT(low, 100);
    EXPECT_GT(high, 32667);
    srand(99);
    for (int draw : first)
        EXPECT_EQ(draw, drawRandom());
}
