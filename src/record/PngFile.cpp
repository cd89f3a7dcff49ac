// PNG writing and text reading on zlib. Rows are stored unfiltered and deflated at zlib's fastest
// level: a recorded frame is written in a few milliseconds, and the same pixels always give the
// same bytes.
#include "record/PngFile.h"

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::uint32_t get32(const std::uint8_t* bytes) {
    return (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) |
           (std::uint32_t(bytes[2]) << 8) | bytes[3];
}

void putChunk(std::vector<std::uint8_t>& out, const char* type, const std::uint8_t* data,
              size_t size) {
    put32(out, static_cast<std::uint32_t>(size));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size)
        out.insert(out.end(), data, data + size);
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(size + 4));
    put32(out, static_cast<std::uint32_t>(crc));
}

const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

} // namespace

bool writeRgbPng(const std::string& path, const std::uint8_t* pixels, int width, int height,
                 int pitch, const std::vector<PngText>& texts, std::string& why) {
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    std::vector<std::uint8_t> raw((rowBytes + 1) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = raw.data() + y * (rowBytes + 1);
        row[0] = 0; // no filter
        memcpy(row + 1, pixels + static_cast<size_t>(y) * pitch, rowBytes);
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()),
                  Z_BEST_SPEED) != Z_OK) {
        why = "the pixels could not be compressed";
        return false;
    }
    std::vector<std::uint8_t> out(signature, signature + 8);
    std::vector<std::uint8_t> header;
    put32(header, static_cast<std::uint32_t>(width));
    put32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8 bits, RGB, deflate, no filter, no interlace
    putChunk(out, "IHDR", header.data(), header.size());
    for (const PngText& text : texts) {
        std::vector<std::uint8_t> data(text.keyword.begin(), text.keyword.end());
        data.push_back(0);
        data.insert(data.end(), text.text.begin(), text.text.end());
        putChunk(out, "tEXt", data.data(), data.size());
    }
    putChunk(out, "IDAT", packed.data(), packedSize);
    putChunk(out, "IEND", nullptr, 0);
    FILE* file = fopen(path.c_str(), "wb");
    if (!file) {
        why = "cannot be created: " + std::string(strerror(errno));
        return false;
    }
    const bool written = fwrite(out.data(), 1, out.size(), file) == out.size();
    if (fclose(file) != 0 || !written) {
        why = "could not be written in full (is the disc full?)";
        remove(path.c_str());
        return false;
    }
    return true;
}

bool findPngText(const std::vector<std::uint8_t>& bytes, const std::string& keyword,
                 std::string& text, std::string& why) {
    if (bytes.size() < 8 || memcmp(bytes.data(), signature, 8) != 0) {
        why = "is not a PNG picture";
        return false;
    }
    size_t at = 8;
    while (at + 12 <= bytes.size()) {
        const std::uint32_t size = get32(bytes.data() + at);
        if (size > bytes.size() - at - 12) {
            why = "is cut short inside a chunk";
            return false;
        }
        const char* type = reinterpret_cast<const char*>(bytes.data() + at + 4);
        const std::uint8_t* data = bytes.data() + at + 8;
        if (memcmp(type, "tEXt", 4) == 0) {
            const std::uint8_t* nul = static_cast<const std::uint8_t*>(memchr(data, 0, size));
            if (nul && std::string(data, nul) == keyword) {
                text.assign(nul + 1, data + size);
                return true;
            }
        }
        if (memcmp(type, "IEND", 4) == 0) {
            why = "holds no \"" + keyword + "\" text";
            return false;
        }
        at += 12 + size;
    }
    why = "is cut short: it has no end chunk";
    return false;
}
