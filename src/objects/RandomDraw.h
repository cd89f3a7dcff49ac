// The program's one random draw: a whole number from 0 to 32767 from the shared generator, as the
// point cloud generator and the screenshot names need it. The C library's RAND_MAX is larger
// here, so the draw is cut to 15 bits in this one place.
#pragma once

// One call of rand(), reduced to 0..32767. Seeded by srand() like rand() itself.
int drawRandom();
