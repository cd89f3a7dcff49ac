// The moon theories' coefficient files in the run-time folder, each read once when a map first
// names its theory; a file that cannot be read or holds a fault is reported with its line, and
// the moons of that theory keep their mean elements.
#pragma once

#include "clock/MoonTheory.h"

#include <memory>

// The theory of a name ("E5"); known tells whether the name is one. Null when unknown or when
// its file could not be used (the error line is logged at the first call).
std::shared_ptr<const MoonTheory> moonTheory(const char* name, bool& known);

// Forgets the theories read, so that the next call reads the files again.
void forgetMoonTheories();
