// Texts in a JPEG file's comment segments (COM): how a picture of the Screenshot button carries
// the view it shows, and how that view is found again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The JPEG bytes with a comment segment holding `text` (at most 65533 bytes) right after the
// start of the image. False (with why) when the bytes are not a JPEG or the text is too long.
bool addJpegComment(std::vector<std::uint8_t>& bytes, const std::string& text, std::string& why);

// The first comment that begins with `prefix`, searched in the segments before the image data.
// False (with why) when the bytes are not a JPEG, are cut short, or hold no such comment.
bool findJpegComment(const std::vector<std::uint8_t>& bytes, const std::string& prefix,
                     std::string& text, std::string& why);
