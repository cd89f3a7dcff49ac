// The deep-sky objects (sky/deepsky.dat, packed at build time by tools/gen_deepsky.py from
// stellarium-data's deep-sky catalogue): galaxies, clusters and nebulae with their designations
// ("M 31", "NGC 224"), names, J2000 places, magnitudes, types and sizes. The file's layout is
// described at the top of tools/gen_deepsky.py.
#pragma once

#include <string>
#include <vector>

struct DeepSkyObject {
    std::vector<std::string> designations; // "M 31", "NGC 224"; at least one
    std::vector<std::string> names;        // UTF-8, the common one first; may be empty
    double raDeg = 0.0, decDeg = 0.0;      // J2000
    double magnitude = 99.0;               // V, else B; 99 when the catalogue has none
    std::string type;                      // "galaxy", "open-cluster", ...
    double majorDeg = 0.0, minorDeg = 0.0; // axes; 0 when unknown
    double angleDeg = 0.0;                 // position angle of the major axis
    double distanceKpc = 0.0;              // 0 when unknown

    // The name to show: the common name, else the first designation.
    const std::string& title() const {
        return names.empty() ? designations.front() : names.front();
    }
};

struct DeepSkyCatalogue {
    std::vector<DeepSkyObject> objects; // the file's order
};

// Reads the packed text. Lines starting with '#' and blank lines are skipped; a line that is not
// an object (fewer than ten tab-separated fields, no designation, a number that is not one, a
// place outside the sky, a size or distance below 0) is an "ERROR: " line naming the file and line,
// and is left out; after ten such lines the rest are counted in one closing line.
DeepSkyCatalogue readDeepSkyCatalogue(const std::string& text, const char* fileName);

// The run-time folder's sky/deepsky.dat, read through the engine's file system; empty, after an
// error line, when it cannot be read.
DeepSkyCatalogue loadShippedDeepSkyCatalogue();
