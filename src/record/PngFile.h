// PNG files of the program's own: 8-bit RGB pictures written fast (a recording writes thousands),
// with text chunks that say how a picture was made, and those texts read back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PngText {
    std::string keyword; // 1 to 79 Latin-1 characters
    std::string text;    // Latin-1, no NUL
};

// Writes a width x height RGB picture whose rows start `pitch` bytes apart, top row first, with
// the texts as tEXt chunks. False (with why) when the file cannot be written.
bool writeRgbPng(const std::string& path, const std::uint8_t* pixels, int width, int height,
                 int pitch, const std::vector<PngText>& texts, std::string& why);

// The text of the first tEXt chunk named `keyword` in the PNG bytes. False (with why) when the
// bytes are not a PNG, are cut short, or hold no such chunk.
bool findPngText(const std::vector<std::uint8_t>& bytes, const std::string& keyword,
                 std::string& text, std::string& why);
