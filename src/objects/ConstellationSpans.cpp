// Reading Roman's table of constellation spans and finding a direction's constellation in it.
#include "objects/ConstellationSpans.h"

#include "base/DataFile.h"
#include "base/Log.h"

#include <libnova/precession.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

// B1875.0, the equinox the boundaries were drawn for (Julian date of the Besselian year).
constexpr double jdB1875 = 2405889.258550475;
constexpr double jdJ2000 = 2451545.0;

// "h:mm:ss" or "d:mm" (a sign on the first field only) as hours or degrees; false for anything
// else.
bool sexagesimal(const std::string& field, double& value) {
    const bool negative = !field.empty() && field[0] == '-';
    double parts[3] = {0.0, 0.0, 0.0};
    std::istringstream in(negative ? field.substr(1) : field);
    std::string part;
    int count = 0;
    while (std::getline(in, part, ':')) {
        char* end = nullptr;
        if (count == 3 || part.empty() || !std::isdigit(static_cast<unsigned char>(part[0])))
            return false;
        parts[count++] = std::strtod(part.c_str(), &end);
        if (*end != '\0' || (count > 1 && parts[count - 1] >= 60.0))
            return false;
    }
    if (count < 2)
        return false;
    value = parts[0] + parts[1] / 60.0 + parts[2] / 3600.0;
    if (negative)
        value = -value;
    return true;
}

bool threeLetters(const std::string& word) {
    if (word.size() != 3)
        return false;
    for (char c : word)
        if (!std::isalpha(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// The span of one line, or why it is none.
const char* parseSpan(const std::string& line, ConstellationSpan& span) {
    std::istringstream in(line);
    std::string raLow, raHigh, decLow, extra;
    if (!(in >> raLow >> raHigh >> decLow >> span.abbreviation) || (in >> extra))
        return "is not four fields \"RA_low RA_high Dec_low Abbreviation\"";
    if (!sexagesimal(raLow, span.raLowHours) || !sexagesimal(raHigh, span.raHighHours) ||
        !sexagesimal(decLow, span.decLowDegrees))
        return "has a field that is not h:mm:ss or d:mm";
    if (span.raLowHours < 0.0 || span.raHighHours > 24.0 || span.raLowHours >= span.raHighHours)
        return "has a right ascension range outside 0 to 24 hours or empty";
    if (std::fabs(span.decLowDegrees) > 90.0)
        return "has a declination outside -90 to 90 degrees";
    if (!threeLetters(span.abbreviation))
        return "has an abbreviation that is not three letters";
    return nullptr;
}

} // namespace

ConstellationSpans readConstellationSpans(const std::string& text, const char* fileName) {
    ConstellationSpans table;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#')
            continue;
        ConstellationSpan span;
        if (const char* why = parseSpan(line, span))
            logMessage("ERROR: constellation spans %s, line %d %s; it is left out!", fileName,
                       number, why);
        else
            table.spans.push_back(span);
    }
    return table;
}

std::string ConstellationSpans::constellationOf(double raDeg, double decDeg) const {
    ln_equ_posn j2000 = {raDeg, decDeg}, b1875 = {0.0, 0.0};
    ln_get_equ_prec2(&j2000, jdJ2000, jdB1875, &b1875);
    const double ra = std::fmod(std::fmod(b1875.ra, 360.0) + 360.0, 360.0) / 15.0;
    for (const ConstellationSpan& span : spans)
        if (b1875.dec >= span.decLowDegrees && ra >= span.raLowHours && ra < span.raHighHours)
            return span.abbreviation;
    return std::string();
}

ConstellationSpans loadShippedConstellationSpans() {
    const char* name = "sky/constellation_spans.dat";
    std::string text;
    if (readDataFile(name, text, 1 << 20) != DataFileRead::ok) {
        logMessage("ERROR: constellation spans %s could not be read; no constellation is named!",
                   name);
        return ConstellationSpans();
    }
    return readConstellationSpans(text, name);
}
