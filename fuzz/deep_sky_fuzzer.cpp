// Fuzzes the reader of the packed deep-sky catalogue (sky/deepsky.dat): whatever the text, every
// object it keeps has a designation, a place in the sky and sizes and a distance not below 0.
#include "FuzzEngine.h"
#include "objects/DeepSkyCatalogue.h"

#include <cmath>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    silenceStdout();
    const DeepSkyCatalogue catalogue = readDeepSkyCatalogue(
        std::string(reinterpret_cast<const char*>(data), size), "sky/deepsky.dat");
    for (const DeepSkyObject& object : catalogue.objects)
        if (object.designations.empty() || object.title().empty() || !(object.raDeg >= 0.0) ||
            !(object.raDeg < 360.0) || !(std::fabs(object.decDeg) <= 90.0) ||
            !(object.majorDeg >= 0.0) || !(object.minorDeg >= 0.0) || !(object.distanceKpc >= 0.0))
            __builtin_trap();
    return 0;
}
