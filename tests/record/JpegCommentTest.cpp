// JPEG comments: a view text added to a picture is found again before the image data, and a file
// that is no JPEG or is cut short is told.
#include "record/JpegComment.h"

#include <gtest/gtest.h>

namespace {

// The smallest frame of segments a reader walks: start of image, an APP0 segment, start of scan
// with data that holds 0xFF 0xFE bytes (a comment marker inside the scan is no comment).
std::vector<std::uint8_t> tinyJpeg() {
    return {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 'J', 'F', 0xFF, 0xDA, 0x00, 0x02,
            0xFF, 0xFE, 0x00, 0x06, 'o', 'r', 'b', 'i', 0xFF, 0xD9};
}

} // namespace

TEST(JpegComment, FindsTheViewAddedAndOnlyBeforeTheImageData) {
    std::vector<std::uint8_t> bytes = tinyJpeg();
    std::string text, why;
    EXPECT_FALSE(findJpegComment(bytes, "orbi", text, why));
    EXPECT_EQ("holds no comment beginning \"orbi\"", why);
    ASSERT_TRUE(addJpegComment(bytes, "orbivane-view 1 fov=10", why)) << why;
    ASSERT_TRUE(addJpegComment(bytes, "made with care", why)) << why;
    ASSERT_TRUE(findJpegComment(bytes, "orbivane-view ", text, why)) << why;
    EXPECT_EQ("orbivane-view 1 fov=10", text);
    EXPECT_EQ(tinyJpeg().size() + 4 + 22 + 4 + 14, bytes.size());
}

TEST(JpegComment, TellsWhatIsWrongWithTheFile) {
    std::vector<std::uint8_t> cut = tinyJpeg();
    cut.resize(5);
    std::vector<std::uint8_t> noMarker = tinyJpeg();
    noMarker[2] = 0x00;
    const struct {
        std::vector<std::uint8_t> bytes;
        const char* why;
    } cases[] = {
        {{}, "is not a JPEG picture"},
        {{0x89, 'P', 'N', 'G', 0, 0}, "is not a JPEG picture"},
        {cut, "holds no comment beginning"},
        {{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x40, 1, 2}, "is cut short inside a segment"},
        {{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x01, 1, 2}, "is cut short inside a segment"},
        {noMarker, "is damaged: a segment does not begin with a marker"},
    };
    for (const auto& c : cases) {
        std::string text, why;
        EXPECT_FALSE(findJpegComment(c.bytes, "orbivane-view ", text, why));
        EXPECT_EQ(0u, why.find(c.why)) << why;
    }
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G'};
    std::string why;
    EXPECT_FALSE(addJpegComment(png, "x", why));
    std::vector<std::uint8_t> bytes = tinyJpeg();
    EXPECT_FALSE(addJpegComment(bytes, std::string(70000, 'x'), why));
    EXPECT_EQ(tinyJpeg(), bytes);
}
