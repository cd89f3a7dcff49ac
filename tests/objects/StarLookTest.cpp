// How catalogue stars look: colour along the B-V index, point size, brightness and glow along the
// magnitude.
#include "objects/StarLook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace irr;

namespace {

int redOverBlue(video::SColor colour) {
    return static_cast<int>(colour.getRed()) - static_cast<int>(colour.getBlue());
}

} // namespace

// Hot blue stars to cool red ones, each at (nearly) full strength in its strongest channel.
TEST(StarLook, ColourTurnsFromBlueToRedAlongTheColourIndex) {
    int last = -1000;
    for (float index = -0.6f; index <= 2.5f; index += 0.05f) {
        const video::SColor colour = starColour(index);
        EXPECT_GE(redOverBlue(colour), last) << index;
        EXPECT_GE(std::max({colour.getRed(), colour.getGreen(), colour.getBlue()}), 250u) << index;
        last = redOverBlue(colour);
    }
    EXPECT_LT(redOverBlue(starColour(-0.3f)), -50);          // Rigel-like: blue
    EXPECT_GT(redOverBlue(starColour(1.85f)), 100);          // Betelgeuse-like: orange-red
    EXPECT_EQ(starColour(-0.6f), starColour(std::nanf(""))); // no index: the bluest, no garbage
}

TEST(StarLook, BrighterStarsAreNeverSmallerOrDimmer) {
    StarPoint last = starPoint(-1.5f);
    EXPECT_EQ(3, last.size);
    EXPECT_GT(last.glow, 0.0f);
    for (float magnitude = -1.4f; magnitude <= 8.0f; magnitude += 0.1f) {
        const StarPoint point = starPoint(magnitude);
        EXPECT_LE(point.size, last.size) << magnitude;
        EXPECT_LE(point.brightness, last.brightness + 1e-6f) << magnitude;
        EXPECT_LE(point.glow, last.glow + 1e-6f) << magnitude;
        EXPECT_GT(point.brightness, 0.3f) << magnitude; // the faintest still show
        last = point;
    }
    EXPECT_EQ(1, starPoint(6.5f).size);
    EXPECT_EQ(0.0f, starPoint(2.0f).glow);
}
