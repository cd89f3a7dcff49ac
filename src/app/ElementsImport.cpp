// Reading the user's file into the store and taking bodies out of it.
#include "app/ElementsImport.h"

#include "base/Log.h"
#include "base/UserFolders.h"
#include "map/ElementsFile.h"
#include "map/ElementsStore.h"

#include <cstdio>
#include <fstream>

int addElementsFromFile(const CommandLine& line) {
    logToStandardError(true);
    std::ifstream in(line.addElementsFile);
    if (!in) {
        logMessage("ERROR: --add-elements: cannot open %s", line.addElementsFile.c_str());
        return 1;
    }
    const ElementsFileContents read = readElementsFile(in, line.maxMagnitude);
    for (const ElementsFileProblem& p : read.problems)
        logMessage("ERROR: %s line %lu: %s; the line is left out.", line.addElementsFile.c_str(),
                   static_cast<unsigned long>(p.lineNumber), p.what.c_str());
    if (read.malformed > read.problems.size())
        logMessage("ERROR: %s: %lu more lines left out.", line.addElementsFile.c_str(),
                   static_cast<unsigned long>(read.malformed - read.problems.size()));
    if (read.bodies.empty()) {
        logMessage("ERROR: %s holds no comet or asteroid to add (%lu lines, %lu refused).",
                   line.addElementsFile.c_str(), static_cast<unsigned long>(read.lines),
                   static_cast<unsigned long>(read.malformed));
        return 1;
    }
    const std::string folder = currentUserDataFolder();
    StoreChange change;
    std::string why;
    if (!addToElementStore(folder, read.bodies, change, why)) {
        logMessage("ERROR: --add-elements: %s; nothing was changed.", why.c_str());
        return 1;
    }
    printf("Added %lu, replaced %lu; %lu bodies kept in %s (%lu lines read, %lu refused).\n",
           static_cast<unsigned long>(change.added), static_cast<unsigned long>(change.replaced),
           static_cast<unsigned long>(change.stored), elementStoreFile(folder).c_str(),
           static_cast<unsigned long>(read.lines), static_cast<unsigned long>(read.malformed));
    return 0;
}

int removeStoredElements(const CommandLine& line) {
    logToStandardError(true);
    const std::string folder = currentUserDataFolder();
    StoreChange change;
    std::string why;
    if (!removeFromElementStore(folder, line.removeElements, change, why)) {
        logMessage("ERROR: --remove-elements: %s; nothing was changed.", why.c_str());
        return 1;
    }
    if (change.removed == 0) {
        logMessage("ERROR: --remove-elements: no added body is named \"%s\".",
                   line.removeElements.c_str());
        return 1;
    }
    printf("Removed %lu; %lu bodies kept in %s.\n", static_cast<unsigned long>(change.removed),
           static_cast<unsigned long>(change.stored), elementStoreFile(folder).c_str());
    return 0;
}
