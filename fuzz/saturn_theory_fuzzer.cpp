// Fuzzes the reader of Dourneau's coefficient file (maps/saturn_dourneau.csv). A refused file
// must name a line of the text and say why in printable words; an accepted one must give every
// moon a finite place, from the theory or, where its numbers fail, from the mean elements.
#include "TheoryFileCheck.h"
#include "clock/SaturnTheory.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    TheoryFileError error;
    const std::unique_ptr<SaturnTheory> theory = SaturnTheory::read(text, error);
    if (!theory) {
        checkTheoryRefusal(text, error);
        return 0;
    }
    KeplerElements mean;
    mean.a = 527068.0;
    mean.n = 79.69;
    const double moments[] = {2451545.0, 2341972.5 - 20000.0, 625307.5};
    for (double jd : moments)
        for (int moon = 0; moon < 7; ++moon) {
            const Vec3d p = blendedMoonPosition(*theory, moon, mean, jd);
            if (!std::isfinite(p.X + p.Y + p.Z))
                __builtin_trap();
        }
    return 0;
}
