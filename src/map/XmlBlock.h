// Helpers shared by every reader of map and description files: narrowing the engine's wide
// texts to 8 bits, the block-reading step, and attribute reads.
#pragma once

#include <irrlicht.h>

// Keeps the low eight bits of each character; a null text gives an empty string.
irr::core::stringc narrowText(const wchar_t* text);

// Same length and same bytes (case-sensitive).
bool sameName(const irr::core::stringc& name, const char* expected);

// One step of block reading: reads the next node and stores its narrowed name. Returns false when
// the file has no further node or when the node is the end tag of the block's own element (which
// is thereby consumed). A null element names no end tag, so the block runs to the end of the file.
// Depth is not tracked: the children of unknown elements come back like direct children.
bool nextBlockNode(irr::io::IXMLReader* xml, const char* element, irr::core::stringc& name);

// Attributes of the current node: a missing text is empty, a missing number is 0.
irr::core::stringc readTextAttribute(irr::io::IXMLReader* xml, const wchar_t* attribute);
irr::f32 readFloatAttribute(irr::io::IXMLReader* xml, const wchar_t* attribute);
irr::s32 readIntAttribute(irr::io::IXMLReader* xml, const wchar_t* attribute);
// The attributes "x", "y" and "z" as a vector, each missing component 0.
irr::core::vector3df readVectorAttributes(irr::io::IXMLReader* xml);
