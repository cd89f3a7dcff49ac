// Reading the packed deep-sky catalogue, line by line, with a line for each fault.
#include "objects/DeepSkyCatalogue.h"

#include "base/DataFile.h"
#include "base/Log.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

constexpr int fieldCount = 10;
constexpr int reportedFaults = 10;

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    if (!text.empty() && text.back() == separator)
        parts.emplace_back();
    return parts;
}

// A number field; an empty one is `empty`.
bool number(const std::string& field, double empty, double& value) {
    if (field.empty()) {
        value = empty;
        return true;
    }
    char* end = nullptr;
    errno = 0;
    value = std::strtod(field.c_str(), &end);
    return end != field.c_str() && *end == '\0' && errno == 0 && std::isfinite(value);
}

// The object of one line, or why it is none.
const char* parseObject(const std::string& line, DeepSkyObject& object) {
    const std::vector<std::string> fields = split(line, '\t');
    if (fields.size() < fieldCount)
        return "has fewer than ten tab-separated fields";
    for (const std::string& designation : split(fields[0], ';'))
        if (!designation.empty())
            object.designations.push_back(designation);
    if (object.designations.empty())
        return "has no designation";
    for (const std::string& name : split(fields[1], ';'))
        if (!name.empty())
            object.names.push_back(name);
    object.type = fields[5].empty() ? "unknown" : fields[5];
    if (!number(fields[2], -1.0, object.raDeg) || !number(fields[3], 99.0, object.decDeg) ||
        !number(fields[4], 99.0, object.magnitude) || !number(fields[6], 0.0, object.majorDeg) ||
        !number(fields[7], 0.0, object.minorDeg) || !number(fields[8], 0.0, object.angleDeg) ||
        !number(fields[9], 0.0, object.distanceKpc))
        return "has a field that is not a number";
    if (object.raDeg < 0.0 || object.raDeg >= 360.0 || std::fabs(object.decDeg) > 90.0)
        return "has a place outside the sky";
    if (object.majorDeg < 0.0 || object.minorDeg < 0.0 || object.distanceKpc < 0.0)
        return "has a size or distance below 0";
    return nullptr;
}

} // namespace

DeepSkyCatalogue readDeepSkyCatalogue(const std::string& text, const char* fileName) {
    DeepSkyCatalogue catalogue;
    std::istringstream in(text);
    std::string line;
    int faults = 0;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        DeepSkyObject object;
        if (const char* why = parseObject(line, object)) {
            if (++faults <= reportedFaults)
                logMessage("ERROR: deep-sky catalogue %s, line %d %s; it is left out!", fileName,
                           number, why);
            continue;
        }
        catalogue.objects.push_back(std::move(object));
    }
    if (faults > reportedFaults)
        logMessage("ERROR: deep-sky catalogue %s: %d more bad lines, left out like those above!",
                   fileName, faults - reportedFaults);
    return catalogue;
}

DeepSkyCatalogue loadShippedDeepSkyCatalogue() {
    const char* name = "sky/deepsky.dat";
    std::string text;
    if (readDataFile(name, text, 16L << 20) != DataFileRead::ok) {
        logMessage("ERROR: deep-sky catalogue %s could not be read; no deep-sky object is known!",
                   name);
        return DeepSkyCatalogue();
    }
    return readDeepSkyCatalogue(text, name);
}
