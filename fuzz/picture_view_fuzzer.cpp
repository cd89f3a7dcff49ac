// Fuzzes the readers of the view a picture carries (--view PICTURE): a PNG's text chunks and a
// JPEG's comment segments. Each either finds a text that lies within the bytes or says why not in
// printable words; neither reads past the end.
#include "record/JpegComment.h"
#include "record/PngFile.h"

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

namespace {

void check(bool found, const std::string& text, const std::string& why, size_t size) {
    if (found ? text.size() > size : why.empty())
        __builtin_trap();
    if (!found)
        for (char c : why)
            if (!std::isprint(static_cast<unsigned char>(c)))
                __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    std::string text, why;
    check(findPngText(bytes, "orbivane-view", text, why), text, why, size);
    text.clear();
    why.clear();
    check(findJpegComment(bytes, "orbivane-view ", text, why), text, why, size);
    return 0;
}
