// Rows of named numbers in a theory's coefficient file, "name,value,value..." a line: each row's
// name and number of values are fixed by the theory that asks for them.
#pragma once

#include "clock/MoonTheory.h"

#include <string>

struct ConstantRow {
    const char* name;
    int count;
    double* values; // count numbers
};

// Fills the rows from the text; false with the first fault: an unknown or repeated row, a wrong
// number of values, a value that is not a number, or a row missing when the text ends.
bool readConstantRows(const std::string& text, const ConstantRow* rows, int rowCount,
                      TheoryFileError& error);
