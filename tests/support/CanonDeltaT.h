// The Delta T of NASA's eclipse canon and transit catalogues (Espenak and Meeus 2006), which
// their universal times were computed with: a catalogue's moment is compared with ours in
// Terrestrial Time, each side through its own Delta T.
#pragma once

// The canon's Delta T in seconds at a Julian date (UT).
double canonDeltaTSeconds(double jdUt);
// A catalogue's universal time turned into Terrestrial Time as the catalogue did.
double canonTerrestrialOfUniversal(double jdUt);
