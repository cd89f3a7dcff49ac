// Fuzzes the settings file reader with arbitrary bytes.
#include "FuzzEngine.h"

#include "shell/AppContext.h"
#include "shell/ConfigFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceStdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string path = writeFuzzInput(data, size, "-config.dat");
    AppContext settings;
    initAppContext(settings);
    readConfigFile(path.c_str(), settings);
    // Whatever the file says, the record must stay within the reader's promises.
    if (settings.width < 1 || settings.height < 1 || settings.screenshotQuality < 1 ||
        settings.screenshotQuality > 100)
        __builtin_trap();
    return 0;
}
