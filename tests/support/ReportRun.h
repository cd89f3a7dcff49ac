// The program's command-line reports run through its own entry, in this process, with standard
// output and error caught: what a script calling it would see.
#pragma once

#include <string>
#include <vector>

struct ProgramOutput {
    int code;
    std::string out, err;
};

// runApplication with these arguments (after the program name); the files that catch the output
// are named after the process, since ctest runs the tests side by side.
ProgramOutput runProgram(std::vector<const char*> arguments);
