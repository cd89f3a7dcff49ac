// Fuzzes the description loader with arbitrary bytes (with fuzz/description_loader.dict), then
// checks the table: within its fixed capacity (designations too), and every stored key found again
// by look-up.
#include "FuzzEngine.h"

#include "map/MapDescriptions.h"

using namespace irr;

namespace {

MapDescriptions* table;

// A look-up gives the first item, in file order, that holds the key.
void checkLookups() {
    if (table->count < 0 || table->count > maxDescriptionItems)
        __builtin_trap();
    for (s32 i = 0; i < table->count; ++i) {
        const MapDescription& item = table->items[i];
        if (item.keyCount < 0 || item.keyCount > maxDescriptionKeys ||
            item.designations.size() > maxDescriptionDesignations)
            __builtin_trap();
        for (s32 k = 0; k < item.keyCount; ++k) {
            s32 first = i;
            for (s32 j = 0; j < i && first == i; ++j)
                for (s32 m = 0; m < table->items[j].keyCount; ++m)
                    if (table->items[j].keys[m] == item.keys[k])
                        first = j;
            core::stringc title, text;
            table->lookupDescription(item.keys[k], title, text);
            if (title != table->items[first].title || text != table->items[first].text)
                __builtin_trap();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceStdout();
    ensureFuzzEngine();
    table = new MapDescriptions();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    table->loadDescriptions(serveFuzzInput(data, size, "fuzz-descriptions.xml"));
    checkLookups();
    return 0;
}
