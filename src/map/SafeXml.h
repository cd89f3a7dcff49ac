// A guard in front of the engine's XML reader. The reader of Irrlicht 1.8.5 runs past the end of
// its text on some malformed input (a tag, end tag or "<?" without its '>', an unbalanced
// comment, a NUL inside a tag, an odd byte count in UTF-32) and gives a negative length to a
// comment shorter than "<!---->" or a CDATA section like "<![CDAT]]>", so a damaged map file
// could crash the program. The guard replays the reader's own scan with bounds checks first and
// hands the reader only the part of the file that it can read safely.
#pragma once

#include <irrlicht.h>

#include <string>
#include <vector>

// The characters that the engine's reader makes of a file's bytes: its byte order mark is
// skipped, each unit widened (8-bit text byte by byte), and the zero units it pads with follow.
struct EngineXmlText {
    std::vector<irr::u32> chars;
    size_t headerBytes = 0; // the byte order mark
    size_t unitBytes = 1;   // bytes per character in the file
};
EngineXmlText decodeLikeEngineXml(const std::string& bytes);

// The byte count the reader can take: a UTF-32 file is cut to whole characters, because the
// reader swaps a big-endian file in place up to a zero character, which a partial last character
// pushes past the end of its buffer.
size_t wholeUnitLength(const std::string& bytes);

constexpr size_t noUnsafeXml = static_cast<size_t>(-1);

// Index of the character where the reader would begin a node that it cannot read safely, or
// noUnsafeXml when it reads the whole text safely.
size_t findUnsafeXmlNode(const std::vector<irr::u32>& text);

// An engine XML reader over the file, or over the part before its first unsafe node, after an
// "ERROR: " line naming the file and the place. Null when the file cannot be opened.
irr::io::IXMLReader* createSafeXmlReader(irr::io::IFileSystem* fileSystem,
                                         const irr::core::stringc& fileName);
