// Reading the theories' files through the engine's file system.
#include "map/MoonTheoryFiles.h"

#include "base/AppContext.h"
#include "base/DataFile.h"
#include "base/Log.h"
#include "base/StartupProfile.h"
#include "clock/GalileanTheory.h"
#include "clock/Gust86Theory.h"
#include "clock/L12Theory.h"
#include "clock/SaturnTheory.h"
#include "clock/TabledMoonTheory.h"
#include "clock/Tass17Theory.h"

#include <irrlicht.h>

#include <cstring>
#include <string>

using namespace irr;

namespace {

// Far above the files' 30 kB: a larger file is damaged, not a longer theory.
constexpr long maxFileBytes = 1 << 20;

// The whole file as text; false (after logging) when it cannot be read.
bool readText(const char* fileName, std::string& text) {
    switch (readDataFile(fileName, text, maxFileBytes)) {
    case DataFileRead::ok:
        return true;
    case DataFileRead::missing:
        logMessage("ERROR: %s cannot be opened; its moons keep their mean elements!", fileName);
        return false;
    case DataFileRead::tooLarge:
        logMessage("ERROR: %s is larger than a theory's file, %ld bytes; its moons keep their mean "
                   "elements!",
                   fileName, maxFileBytes);
        return false;
    case DataFileRead::partial:
        break;
    }
    logMessage("ERROR: %s could not be read whole; its moons keep their mean elements!", fileName);
    return false;
}

std::shared_ptr<const MoonTheory> galileanFromText(const std::string& text,
                                                   TheoryFileError& error) {
    return GalileanTheory::read(text, error);
}

std::shared_ptr<const MoonTheory> uranusFromText(const std::string& text, TheoryFileError& error) {
    return Gust86Theory::read(text, error);
}

std::shared_ptr<const MoonTheory> saturnFromText(const std::string& text, TheoryFileError& error) {
    return SaturnTheory::read(text, error);
}

std::shared_ptr<const MoonTheory> tassFromText(const std::string& text, TheoryFileError& error) {
    return Tass17Theory::read(text, error);
}

std::shared_ptr<const MoonTheory> l12FromText(const std::string& text, TheoryFileError& error) {
    return L12Theory::read(text, error);
}

struct TheoryFile {
    const char* name;
    const char* fileName;
    std::shared_ptr<const MoonTheory> (*fromText)(const std::string&, TheoryFileError&);
    bool tried;
    std::shared_ptr<const MoonTheory> theory;
};

TheoryFile theoryFiles[] = {
    {"E5", "maps/galilean_e5.csv", galileanFromText, false, nullptr},
    {"Dourneau", "maps/saturn_dourneau.csv", saturnFromText, false, nullptr},
    {"GUST86", "maps/uranus_gust86.csv", uranusFromText, false, nullptr},
    {"TASS", "maps/saturn_tass17.csv", tassFromText, false, nullptr},
    {"L1.2", "maps/galilean_l12.csv", l12FromText, false, nullptr},
};

// JPL's tables of the moons the theories place worst (maps/jpl_moons.bin, 19 MB), read once.
constexpr long maxTableBytes = 64L << 20;
constexpr const char* tablesFile = "maps/jpl_moons.bin";
bool tablesTried = false;
std::shared_ptr<const JplMoonTables> tablesRead;

std::shared_ptr<const JplMoonTables> jplTables() {
    if (tablesTried)
        return tablesRead;
    tablesTried = true;
    std::string bytes;
    switch (readDataFile(tablesFile, bytes, maxTableBytes)) {
    case DataFileRead::ok:
        break;
    case DataFileRead::missing:
        logMessage("%s is not there (built without swetest); the moons keep their theories",
                   tablesFile);
        return nullptr;
    case DataFileRead::tooLarge:
    case DataFileRead::partial:
        logMessage("ERROR: %s could not be read whole or is larger than %ld bytes; the moons keep "
                   "their theories!",
                   tablesFile, maxTableBytes);
        return nullptr;
    }
    std::string error;
    tablesRead = JplMoonTables::read(bytes, error);
    if (!tablesRead)
        logMessage("ERROR: %s: %s; the moons keep their theories!", tablesFile, error.c_str());
    return tablesRead;
}

std::shared_ptr<const MoonTheory> load(const TheoryFile& file) {
    std::string text;
    if (!readText(file.fileName, text))
        return nullptr;
    TheoryFileError error;
    std::shared_ptr<const MoonTheory> theory = file.fromText(text, error);
    if (!theory) {
        logMessage("ERROR: %s line %d: %s; its moons keep their mean elements!", file.fileName,
                   error.line, error.message.c_str());
        return nullptr;
    }
    if (std::shared_ptr<const JplMoonTables> tables = jplTables())
        return std::make_shared<TabledMoonTheory>(tables, theory);
    return theory;
}

} // namespace

std::shared_ptr<const MoonTheory> moonTheory(const char* name, bool& known) {
    known = false;
    for (TheoryFile& file : theoryFiles) {
        if (!name || std::strcmp(name, file.name) != 0)
            continue;
        known = true;
        if (!file.tried) {
            StartupWorkTimer timer(StartupWork::theories);
            file.theory = load(file);
            file.tried = true;
        }
        return file.theory;
    }
    return nullptr;
}

void forgetMoonTheories() {
    tablesTried = false;
    tablesRead = nullptr;
    for (TheoryFile& file : theoryFiles) {
        file.tried = false;
        file.theory = nullptr;
    }
}
