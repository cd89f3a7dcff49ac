// Writes the manual page from its source (data/desktop/orbivane.1) with the line "@KEYS@"
// replaced by the command table's key list, so that the page lists the keys the program binds.
// Usage: orbivane_manual SOURCE OUTPUT.
#include "viewer/CommandHelp.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: orbivane_manual SOURCE OUTPUT\n");
        return 2;
    }
    std::ifstream source(argv[1]);
    if (!source) {
        std::fprintf(stderr, "ERROR: cannot read \"%s\"\n", argv[1]);
        return 1;
    }
    std::ostringstream page;
    bool listed = false;
    for (std::string line; std::getline(source, line);) {
        if (line == "@KEYS@") {
            page << manualKeyList();
            listed = true;
        } else {
            page << line << '\n';
        }
    }
    if (!listed) {
        std::fprintf(stderr, "ERROR: \"%s\" has no line \"@KEYS@\" for the key list\n", argv[1]);
        return 1;
    }
    std::ofstream output(argv[2]);
    output << page.str();
    if (!output.flush()) {
        std::fprintf(stderr, "ERROR: cannot write \"%s\"\n", argv[2]);
        return 1;
    }
    return 0;
}
