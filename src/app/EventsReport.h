// The events report of --events: the finder run over the command line's span and kinds without
// a window, its CSV on standard output.
#pragma once

#include "app/CommandLine.h"

#include <cstdio>

// Writes the CSV of the events of `line` to `out`; notes go to standard error. Returns the
// program's exit code, 0.
int printEvents(const CommandLine& line, FILE* out);
