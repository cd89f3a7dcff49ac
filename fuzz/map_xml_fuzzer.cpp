// Fuzzes the map loader with XML-level mutations of small seed maps (fuzz/corpus/map_xml/):
// inserted, deleted and duplicated elements of the map format, extreme attribute values,
// unbalanced and deeply nested kind elements. Byte-level mutations are mixed in.
#include "FuzzEngine.h"
#include "MapXmlMutator.h"

#include <cstring>
#include <random>
#include <string>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceStdout();
    ensureFuzzEngine();
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed) {
    std::minstd_rand random(seed);
    if (random() % 4 != 0) {
        std::string text(reinterpret_cast<const char*>(data), size);
        if (mutateMapXml(text, random) && text.size() <= maxSize) {
            memcpy(data, text.data(), text.size());
            return text.size();
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    loadFuzzMap(data, size);
    return 0;
}
