// What the window says once at start-up, over the scene until the first key: the faults the
// loading logged (a map, a texture, the star catalogue), so that a run started from the desktop
// menu does not show an incomplete sky without a word, or else on a first run the few keys that
// make the first view speak.
#pragma once

#include <string>
#include <vector>

// The notice of `count` logged faults, the first few of them given, and the log's path (may be
// empty); one line each, none longer than `widest` characters.
std::wstring dataFaultNotice(int count, const std::vector<std::string>& first,
                             const std::string& logPath, size_t widest);

// The first run's one line.
const wchar_t* firstRunHint();

// Shows the faults logged so far, or the hint on a first run, or nothing.
void showStartupNotice(bool firstRun);
