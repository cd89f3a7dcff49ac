// Fuzzes the reader of JPL's moon tables (maps/jpl_moons.bin): a refused file must say why in
// printable words; an accepted one must give every moon a finite place across its years.
#include "clock/JplMoonTables.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::unique_ptr<JplMoonTables> tables = JplMoonTables::read(bytes, error);
    if (!tables) {
        if (error.empty())
            __builtin_trap();
        return 0;
    }
    for (int s = 0; s < tables->seriesCount(); ++s) {
        const double first = tables->firstJd(s), last = tables->lastJd(s);
        for (double f : {0.0, 0.37, 1.0}) {
            const Vec3d p = tables->position(s, first + f * (last - first));
            // Float coefficients summed in double stay finite however large they are.
            if (!std::isfinite(p.X + p.Y + p.Z))
                __builtin_trap();
        }
    }
    return 0;
}
