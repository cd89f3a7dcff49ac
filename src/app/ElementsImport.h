// --add-elements and --remove-elements: the user's comets and asteroids added to or taken from
// the store in the data folder, with what was done and every line that could not be read said on
// the terminal, and no window.
#pragma once

#include "app/CommandLine.h"

// Exit codes: 0 done (also with some lines refused), 1 nothing could be read or stored.
int addElementsFromFile(const CommandLine& line);
int removeStoredElements(const CommandLine& line);
