// Fuzzes the reader of the theories written as sums of periodic terms (maps/galilean_e5.csv,
// maps/galilean_l12.csv, maps/uranus_gust86.csv and maps/saturn_tass17.csv): each input is read
// as all four. A refused file must name a line of the
// text and say why in printable words; an accepted one must give every moon a finite place, from
// the theory or, where its numbers overflow, from the mean elements.
#include "TheoryFileCheck.h"
#include "clock/GalileanTheory.h"
#include "clock/Gust86Theory.h"
#include "clock/L12Theory.h"
#include "clock/Tass17Theory.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace {

void checkPlaces(const MoonTheory& theory, int moons) {
    KeplerElements mean;
    mean.a = 421800.0;
    mean.n = 203.49;
    const double moments[] = {2451545.0, 2268923.5 - 20000.0, 625307.5};
    for (double jd : moments)
        for (int moon = 0; moon < moons; ++moon) {
            const Vec3d p = blendedMoonPosition(theory, moon, mean, jd);
            if (!std::isfinite(p.X + p.Y + p.Z))
                __builtin_trap();
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    TheoryFileError error;
    if (const std::unique_ptr<GalileanTheory> theory = GalileanTheory::read(text, error))
        checkPlaces(*theory, 4);
    else
        checkTheoryRefusal(text, error);
    if (const std::unique_ptr<Gust86Theory> theory = Gust86Theory::read(text, error))
        checkPlaces(*theory, 5);
    else
        checkTheoryRefusal(text, error);
    if (const std::unique_ptr<L12Theory> theory = L12Theory::read(text, error))
        checkPlaces(*theory, 4);
    else
        checkTheoryRefusal(text, error);
    if (const std::unique_ptr<Tass17Theory> theory = Tass17Theory::read(text, error))
        checkPlaces(*theory, 7);
    else
        checkTheoryRefusal(text, error);
    return 0;
}
