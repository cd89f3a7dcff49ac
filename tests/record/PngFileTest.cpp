// The program's PNG files: pixels any reader takes back unchanged, and the texts they carry.
#include "record/PngFile.h"

#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace irr;

namespace {

std::vector<std::uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

} // namespace

TEST(PngFile, WritesPixelsTheEngineReadsBackAndTexts) {
    TestEngine engine;
    const std::string path = makeScratchDir("png_file") + "/picture.png";
    // 5 x 3 with a padded pitch, every pixel different.
    const int width = 5, height = 3, pitch = 16;
    std::vector<std::uint8_t> pixels(pitch * height, 0xEE);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                pixels[y * pitch + x * 3 + c] = static_cast<std::uint8_t>(y * 60 + x * 10 + c);
    std::string why;
    ASSERT_TRUE(writeRgbPng(path, pixels.data(), width, height, pitch,
                            {{"orbivane-view", "v1 date=2026-12-17T00:00Z"}, {"Software", "x"}},
                            why))
        << why;
    video::IImage* image = appContext.driver->createImageFromFile(path.c_str());
    ASSERT_NE(nullptr, image);
    ASSERT_EQ(core::dimension2d<u32>(width, height), image->getDimension());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const video::SColor pixel = image->getPixel(x, y);
            EXPECT_EQ(y * 60 + x * 10, static_cast<int>(pixel.getRed())) << x << "," << y;
            EXPECT_EQ(y * 60 + x * 10 + 2, static_cast<int>(pixel.getBlue())) << x << "," << y;
        }
    image->drop();

    const std::vector<std::uint8_t> bytes = readBytes(path);
    std::string text;
    ASSERT_TRUE(findPngText(bytes, "orbivane-view", text, why)) << why;
    EXPECT_EQ("v1 date=2026-12-17T00:00Z", text);
    EXPECT_FALSE(findPngText(bytes, "orbivane", text, why));
    EXPECT_EQ("holds no \"orbivane\" text", why);
}

TEST(PngFile, SaysWhatIsWrongWithAFileItCannotRead) {
    const std::string folder = makeScratchDir("png_file_bad");
    std::string why, text;
    const std::uint8_t pixel[3] = {1, 2, 3};
    ASSERT_TRUE(writeRgbPng(folder + "/one.png", pixel, 1, 1, 3, {{"orbivane-view", "x"}}, why));
    std::vector<std::uint8_t> bytes = readBytes(folder + "/one.png");
    const struct {
        std::vector<std::uint8_t> bytes;
        const char* why;
    } cases[] = {
        {{}, "is not a PNG picture"},
        {{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}, "is not a PNG picture"},
        {std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 40),
         "is cut short: it has no end chunk"},
        {std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 50),
         "is cut short inside a chunk"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(findPngText(c.bytes, "orbivane-view", text, why));
        EXPECT_EQ(c.why, why);
    }
    EXPECT_FALSE(writeRgbPng(folder + "/no/such/folder.png", pixel, 1, 1, 3, {}, why));
    EXPECT_EQ(0u, why.find("cannot be created"));
}
