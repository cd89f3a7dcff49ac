// Fuzzes the map loader with arbitrary bytes: every kind element and its children, malformed XML,
// any encoding the engine's reader accepts. Runs with fuzz/map_loader.dict, which holds the
// element and attribute names, so that the byte mutations keep finding the kind readers.
#include "FuzzEngine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceStdout();
    ensureFuzzEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    loadFuzzMap(data, size);
    return 0;
}
