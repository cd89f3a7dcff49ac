// Shared set-up of the fuzz targets: a quiet NULL-driver engine and a scratch file for inputs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Creates the NULL device and the map registry in appContext once per process.
void ensureFuzzEngine();

// Writes the input to a per-process scratch file and returns its path.
std::string writeFuzzInput(const uint8_t* data, size_t size, const char* suffix);

// Silences standard output: the loaders log every line, which would drown the fuzzer's own.
void silenceStdout();
