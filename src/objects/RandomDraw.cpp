// The shared random draw from 0 to 32767.
#include "objects/RandomDraw.h"

#include <cstdlib>

static_assert(RAND_MAX >= 32767 && (RAND_MAX & (RAND_MAX + 1u)) == 0,
              "rand() must give whole bits for the 15-bit cut to stay uniform");

int drawRandom() {
    return std::rand() % 32768;
}
