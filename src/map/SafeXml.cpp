// The replay of the engine XML reader's scan, with bounds checks, and the guarded reader.
#include "map/SafeXml.h"

#include "base/Log.h"

#include <algorithm>
#include <cstring>

using namespace irr;

namespace {

u32 littleEndianAt(const std::string& bytes, size_t at, size_t width) {
    u32 value = 0;
    for (size_t i = 0; i < width; ++i)
        value |= static_cast<u32>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

// Units of width bytes from header on, as the reader takes them (the bytes are already padded).
// A big-endian file is swapped up to its first zero unit only, as the reader does.
std::vector<u32> unitsOf(const std::string& padded, size_t header, size_t width, bool bigEndian) {
    const size_t count = padded.size() / width - header / width;
    std::vector<u32> units(count);
    bool swapping = bigEndian;
    for (size_t i = 0; i < count; ++i) {
        u32 unit = littleEndianAt(padded, header + i * width, width);
        if (swapping && unit == 0)
            swapping = false;
        if (swapping)
            unit = width == 4 ? __builtin_bswap32(unit) : __builtin_bswap16(static_cast<u16>(unit));
        units[i] = unit;
    }
    return units;
}

bool isSpace(u32 c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The reader's node scan over text[0, n) with every access checked. Each step returns false
// where the reader would read at or past n.
class EngineScan {
  public:
    explicit EngineScan(const std::vector<u32>& text) : t(text), n(text.size()) {}

    size_t firstUnsafeNode() {
        // With no character at all the reader's end test itself reads past the text.
        if (n == 0)
            return 0;
        size_t p = 0;
        // The reader's own end test: before the last unit and not on a zero.
        while (p < n - 1 && t[p] != 0) {
            const size_t start = p;
            while (p < n && t[p] != '<' && t[p] != 0)
                ++p;
            if (p >= n)
                return start;
            if (t[p] == 0)
                return noUnsafeXml; // the reader stops here
            const size_t tagStart = p;
            ++p;
            if (!node(p))
                return tagStart;
        }
        return noUnsafeXml;
    }

  private:
    bool node(size_t& p) {
        if (p >= n)
            return false;
        switch (t[p]) {
        case '/':
            return skipPastClose(++p);
        case '?':
            return skipPastClose(p);
        case '!':
            if (p + 1 >= n)
                return false;
            return t[p + 1] == '[' ? cdata(p) : comment(p);
        default:
            return openingTag(p);
        }
    }

    bool skipPastClose(size_t& p) {
        while (p < n && t[p] != '>')
            ++p;
        if (p >= n)
            return false;
        ++p;
        return true;
    }

    bool cdata(size_t& p) {
        for (int count = 0; p < n && t[p] != 0 && count < 8; ++count)
            ++p;
        if (p >= n)
            return false;
        if (t[p] == 0)
            return true;
        // The reader takes the text from here to the "]]>"; when the "]]" stands among the eight
        // characters skipped above, that length is negative.
        const size_t begin = p;
        bool found = false;
        while (p < n && t[p] != 0 && !found) {
            found = t[p] == '>' && p >= 2 && t[p - 1] == ']' && t[p - 2] == ']';
            if (found && p < begin + 2)
                return false;
            ++p;
        }
        return p < n;
    }

    // Balanced '<' and '>' after "<!"; the reader then takes the text from 2 after the start to 3
    // before the end, a negative length when the comment is shorter than "<!---->".
    bool comment(size_t& p) {
        ++p;
        const size_t begin = p;
        for (int depth = 1; depth > 0; ++p) {
            if (p >= n)
                return false;
            if (t[p] == '>')
                --depth;
            else if (t[p] == '<')
                ++depth;
        }
        return p >= begin + 5;
    }

    enum class Attribute { read, gaveUp, overrun };

    bool openingTag(size_t& p) {
        while (p < n && t[p] != '>' && !isSpace(t[p]))
            ++p;
        while (true) {
            if (p >= n)
                return false;
            if (t[p] == '>')
                break;
            if (isSpace(t[p])) {
                ++p;
                continue;
            }
            if (t[p] == '/') {
                ++p;
                break;
            }
            const Attribute result = attribute(p);
            if (result == Attribute::overrun)
                return false;
            if (result == Attribute::gaveUp)
                return true; // the reader leaves the tag on a zero, within its text
        }
        ++p;
        return true;
    }

    // Name up to '=' or a blank, then a quoted value; the reader gives up on a zero before the
    // quotes are complete.
    Attribute attribute(size_t& p) {
        while (p < n && !isSpace(t[p]) && t[p] != '=')
            ++p;
        ++p;
        while (p < n && t[p] != '"' && t[p] != '\'' && t[p] != 0)
            ++p;
        if (p >= n)
            return Attribute::overrun;
        if (t[p] == 0)
            return Attribute::gaveUp;
        const u32 quote = t[p++];
        while (p < n && t[p] != quote && t[p] != 0)
            ++p;
        if (p >= n)
            return Attribute::overrun;
        if (t[p] == 0)
            return Attribute::gaveUp;
        ++p;
        return Attribute::read;
    }

    const std::vector<u32>& t;
    const size_t n;
};

} // namespace

EngineXmlText decodeLikeEngineXml(const std::string& bytes) {
    // The reader pads with four zero bytes and looks for a byte order mark in that buffer.
    const std::string padded = bytes + std::string(4, '\0');
    const u32 first32 = littleEndianAt(padded, 0, 4);
    const u32 first16 = first32 & 0xffff;
    EngineXmlText text;
    if (first32 == 0xFFFE0000u || first32 == 0x0000FEFFu) {
        text.headerBytes = text.unitBytes = 4;
        text.chars = unitsOf(padded, 4, 4, first32 == 0xFFFE0000u);
    } else if (first16 == 0xFFFE || first16 == 0xFEFF) {
        text.headerBytes = text.unitBytes = 2;
        text.chars = unitsOf(padded, 2, 2, first16 == 0xFFFE);
    } else {
        text.headerBytes = memcmp(padded.data(), "\xEF\xBB\xBF", 3) == 0 ? 3 : 0;
        text.chars = unitsOf(padded, text.headerBytes, 1, false);
    }
    return text;
}

size_t findUnsafeXmlNode(const std::vector<u32>& text) {
    return EngineScan(text).firstUnsafeNode();
}

size_t wholeUnitLength(const std::string& bytes) {
    const EngineXmlText text = decodeLikeEngineXml(bytes.substr(0, 4));
    if (text.unitBytes != 4 || bytes.size() < 4)
        return bytes.size();
    return bytes.size() - (bytes.size() - 4) % 4;
}

io::IXMLReader* createSafeXmlReader(io::IFileSystem* fileSystem, const core::stringc& fileName) {
    io::IReadFile* file = fileSystem->createAndOpenFile(fileName);
    if (!file)
        return nullptr;
    const long size = file->getSize();
    std::string bytes(size > 0 ? static_cast<size_t>(size) : 0, '\0');
    if (!bytes.empty())
        bytes.resize(static_cast<size_t>(std::max<s32>(file->read(&bytes[0], bytes.size()), 0)));
    const size_t whole = wholeUnitLength(bytes);
    if (whole < bytes.size()) {
        logMessage("ERROR: XML file %s ends inside a 4-byte character; that part is left out!",
                   fileName.c_str());
        bytes.resize(whole);
    }
    const EngineXmlText text = decodeLikeEngineXml(bytes);
    const size_t unsafe = bytes.empty() ? noUnsafeXml : findUnsafeXmlNode(text.chars);
    io::IXMLReader* reader = nullptr;
    if (unsafe == noUnsafeXml && whole == static_cast<size_t>(size)) {
        file->seek(0);
        reader = fileSystem->createXMLReader(file);
    } else {
        if (unsafe != noUnsafeXml)
            logMessage("ERROR: XML file %s is malformed at character %lu; only the part before "
                       "it is read!",
                       fileName.c_str(), static_cast<unsigned long>(unsafe));
        // Nothing at all when the fault is at the start: the reader then reads no node.
        const size_t keep =
            unsafe == noUnsafeXml ? bytes.size()
            : unsafe == 0         ? 0
                          : std::min(bytes.size(), text.headerBytes + unsafe * text.unitBytes);
        c8* copy = new c8[keep > 0 ? keep : 1];
        memcpy(copy, bytes.data(), keep);
        io::IReadFile* part =
            fileSystem->createMemoryReadFile(copy, static_cast<s32>(keep), fileName, true);
        reader = fileSystem->createXMLReader(part);
        part->drop();
    }
    file->drop();
    return reader;
}
