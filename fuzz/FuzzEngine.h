// Shared set-up of the fuzz targets: a quiet NULL-driver engine, a scratch file for inputs and
// the per-input reset that keeps a long run's memory flat.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Creates the NULL device and the map registry in appContext once per process. The engine's
// logger drops every line: formatting still runs, printing would only slow the run down.
void ensureFuzzEngine();

// Writes the input to a per-process scratch file and returns its path.
std::string writeFuzzInput(const uint8_t* data, size_t size, const char* suffix);

// Silences standard output: the loaders log every line, which would drown the fuzzer's own.
void silenceStdout();

// Forgets everything one input created: the map registry and its objects, every scene node, the
// cached meshes and the textures. Without it each input would add nodes to the one scene.
void resetFuzzScene();

// Loads the bytes as a map file through the real loader, checks what the registry must hold
// afterwards (traps otherwise), then resets the scene.
void loadFuzzMap(const uint8_t* data, size_t size);
