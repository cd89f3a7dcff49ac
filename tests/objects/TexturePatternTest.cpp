// Texture name patterns: which patterns are accepted and what they expand to.
#include "objects/TexturePattern.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PatternCase {
    const char* pattern;
    bool accepted;
    const char* name; // the name for the number 7; null when no name is made
};

const std::string long250(250, 'a');
const std::string long300(300, 'b');

const PatternCase patternCases[] = {
    {"star%d.png", true, "star7.png"},
    {"star%i.png", true, "star7.png"},
    {"%03d.jpg", true, "007.jpg"},
    {"%-3d|", true, "7  |"},
    {"%+d", true, "+7"},
    {"% d", true, " 7"},
    {"%.4u", true, "0007"},
    {"%#x", true, "0x7"},
    {"%X%%", true, "7%"},
    {"%o", true, "7"},
    {"plain.png", true, "plain.png"},
    {"100%%.png", true, "100%.png"},
    {"", true, ""},
    {"%255d", true, nullptr}, // accepted; its 255 characters are checked below
    {"%s.png", false, nullptr},
    {"%n", false, nullptr},
    {"%d%d", false, nullptr},
    {"%d%s", false, nullptr},
    {"%*d", false, nullptr},
    {"%.*d", false, nullptr},
    {"%ld", false, nullptr},
    {"%hd", false, nullptr},
    {"%lld", false, nullptr},
    {"%1$d", false, nullptr},
    {"%e", false, nullptr},
    {"%c", false, nullptr},
    {"%p", false, nullptr},
    {"%", false, nullptr},
    {"star%", false, nullptr},
    {"%5%", false, nullptr},
    {"%256d", false, nullptr},
    {"%.256d", false, nullptr},
    {"%99999999999999999999d", false, nullptr},
};

TEST(TexturePatternTest, CheckAndExpansion) {
    for (const PatternCase& c : patternCases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(c.accepted, checkTexturePattern(c.pattern));
        irr::core::stringc name = "old";
        bool made = formatTextureName(c.pattern, 7, name);
        if (c.name) {
            EXPECT_TRUE(made);
            EXPECT_STREQ(c.name, name.c_str());
        } else if (!c.accepted) {
            EXPECT_FALSE(made);
            EXPECT_STREQ("", name.c_str());
        }
    }
}

TEST(TexturePatternTest, NamesLongerThan255CharactersAreRefused) {
    irr::core::stringc name;
    EXPECT_TRUE(formatTextureName("%255d", 7, name));
    EXPECT_EQ(255u, name.size());
    EXPECT_TRUE(checkTexturePattern(("x" + std::string("%255d")).c_str()));
    EXPECT_FALSE(formatTextureName(("x" + std::string("%255d")).c_str(), 7, name));
    EXPECT_TRUE(formatTextureName((long250 + "%d").c_str(), 12345, name));
    EXPECT_FALSE(formatTextureName((long250 + "%d").c_str(), 123456, name));
    EXPECT_STREQ("", name.c_str());
    EXPECT_FALSE(formatTextureName(long300.c_str(), 1, name));
    EXPECT_FALSE(checkTexturePattern(nullptr));
    EXPECT_FALSE(formatTextureName(nullptr, 1, name));
}

TEST(TexturePatternTest, NegativeAndLargeNumbers) {
    irr::core::stringc name;
    EXPECT_TRUE(formatTextureName("t%d", -3, name));
    EXPECT_STREQ("t-3", name.c_str());
    EXPECT_TRUE(formatTextureName("t%x", 32767, name));
    EXPECT_STREQ("t7fff", name.c_str());
}

} // namespace
