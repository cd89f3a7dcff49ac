// The command table as text: the key list of the Help window and of the manual page.
#pragma once

#include "viewer/Commands.h"

#include <string>
#include <vector>

// How a user reads a key: "P", "Space", "Page Up", "Ctrl+F", "/".
std::wstring keyChordName(const KeyChord& chord);

// What starts a command: its keys joined by ", " and, for a button whose caption is not already
// one of them, the button ("Go to button, G"); empty when it has neither.
std::wstring commandTrigger(const Command& command);

// The button's tool tip: the help line and its keys ("Pause or resume (key P)").
std::wstring commandToolTip(const Command& command);

// A line of the key list: what starts the commands and what they do. A run of rows of one group
// is one line, its triggers joined.
struct HelpLine {
    std::wstring trigger;
    std::wstring text;
};
std::vector<HelpLine> helpLines();

// One line per command or group, "trigger: help", in the table's order.
std::wstring helpKeyList();

// The same as a manual page's list (man(7) .TP paragraphs), in UTF-8.
std::string manualKeyList();
