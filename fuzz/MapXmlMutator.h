// Structure-aware mutations of map files: element and attribute level edits that keep an input
// looking like a map, so that the kind readers see deep, odd but plausible element trees.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

// Applies one XML-level edit to text: inserts an element, a start tag or an end tag of the map
// format, gives an attribute an extreme value, deletes or duplicates a tag. False when the text
// offered no place for the chosen edit.
bool mutateMapXml(std::string& text, std::minstd_rand& random);
