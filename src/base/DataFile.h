// Reading a whole file of the data folder or its archive through the engine's file system, for the
// readers of the shipped tables and catalogues; each names its own faults.
#pragma once

#include <string>

enum class DataFileRead {
    ok,
    missing,  // no file system, or no such file
    tooLarge, // larger than the reader's limit: damaged, not a longer table
    partial,  // the engine read fewer bytes than the file holds
};

// The whole file `name` into `text`; `text` is left empty unless the result is ok.
DataFileRead readDataFile(const char* name, std::string& text, long maxBytes);
