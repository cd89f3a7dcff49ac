// Fuzzes the settings file reader with arbitrary bytes.
#include "FuzzEngine.h"

#include "base/AppContext.h"
#include "base/ConfigFile.h"

#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceStdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AppContext settings;
    initAppContext(settings);
    // fmemopen wants a non-empty buffer; an empty file reads as an empty stream either way.
    static const char empty = ' ';
    FILE* file = size ? fmemopen(const_cast<uint8_t*>(data), size, "r")
                      : fmemopen(const_cast<char*>(&empty), 0, "r");
    if (!file)
        return 0;
    readConfigStream(file, "config.dat", settings);
    fclose(file);
    // Whatever the file says, the record must stay within the reader's promises.
    if (settings.width < 1 || settings.height < 1 || settings.screenshotQuality < 1 ||
        settings.screenshotQuality > 100 || settings.maxFps > 1000)
        __builtin_trap();
    return 0;
}
