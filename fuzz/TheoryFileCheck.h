// Shared by the fuzz targets of the moon-theory file readers.
#pragma once

#include "clock/MoonTheory.h"

#include <string>

// Traps unless a refused file's error names a line of the text and says why in printable words.
void checkTheoryRefusal(const std::string& text, const TheoryFileError& error);
