// JPEG comment segments. The segments before the image data are markers 0xFF xx each with a
// two-byte big-endian length that counts itself; the scan stops at the start of the scan (SOS),
// after which the entropy-coded data has no lengths to follow.
#include "record/JpegComment.h"

namespace {

constexpr std::uint8_t marker = 0xFF, startOfImage = 0xD8, comment = 0xFE, startOfScan = 0xDA,
                       endOfImage = 0xD9;

bool isJpeg(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() >= 4 && bytes[0] == marker && bytes[1] == startOfImage;
}

} // namespace

bool addJpegComment(std::vector<std::uint8_t>& bytes, const std::string& text, std::string& why) {
    if (!isJpeg(bytes)) {
        why = "is not a JPEG picture";
        return false;
    }
    if (text.size() > 65533) {
        why = "the text is longer than a comment holds";
        return false;
    }
    const size_t length = text.size() + 2;
    std::vector<std::uint8_t> segment = {marker, comment, static_cast<std::uint8_t>(length >> 8),
                                         static_cast<std::uint8_t>(length & 0xFF)};
    segment.insert(segment.end(), text.begin(), text.end());
    bytes.insert(bytes.begin() + 2, segment.begin(), segment.end());
    return true;
}

bool findJpegComment(const std::vector<std::uint8_t>& bytes, const std::string& prefix,
                     std::string& text, std::string& why) {
    if (!isJpeg(bytes)) {
        why = "is not a JPEG picture";
        return false;
    }
    size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != marker) {
            why = "is damaged: a segment does not begin with a marker";
            return false;
        }
        const std::uint8_t type = bytes[at + 1];
        if (type == marker) { // fill bytes before a marker
            ++at;
            continue;
        }
        if (type == startOfScan || type == endOfImage)
            break;
        const size_t length = (static_cast<size_t>(bytes[at + 2]) << 8) | bytes[at + 3];
        if (length < 2 || at + 2 + length > bytes.size()) {
            why = "is cut short inside a segment";
            return false;
        }
        if (type == comment) {
            const std::string body(bytes.begin() + at + 4, bytes.begin() + at + 2 + length);
            if (body.compare(0, prefix.size(), prefix) == 0) {
                text = body;
                return true;
            }
        }
        at += 2 + length;
    }
    why = "holds no comment beginning \"" + prefix + "\"";
    return false;
}
