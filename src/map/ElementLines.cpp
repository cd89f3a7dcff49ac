// The three one-line formats, field by field.
#include "map/ElementLines.h"

#include "clock/Calendar.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <vector>

namespace {

// Gauss's gravitational constant in degrees per day: the mean motion at a = 1 AU.
const double gaussDegPerDay = 0.01720209895 * 180.0 / 3.14159265358979323846;
constexpr double mjdToJd = 2400000.5;
// Beyond the Oort cloud's hundred thousand AU no orbit is closed around the Sun alone.
constexpr double maxSemiMajorAxis = 1e5;

std::string trim(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// Columns first..last (counted from 1, as the formats' descriptions count them), trimmed.
std::string columns(const std::string& line, size_t first, size_t last) {
    if (line.size() < first)
        return std::string();
    return trim(line.substr(first - 1, last - first + 1));
}

bool number(const std::string& text, double& out) {
    if (text.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && errno == 0 && std::isfinite(out);
}

// 0-9, A-Z, a-z as 0 to 61: the digits of packed numbers and dates.
int base62(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 36;
    return -1;
}

bool digits(const std::string& s) {
    if (s.empty())
        return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

int centuryOf(char c) {
    return c >= 'A' && c <= 'L' ? (c - 'A' + 10) * 100 : -1;
}

bool dateIsValid(int year, int month, double day) {
    return year > -5000 && year < 10000 && month >= 1 && month <= 12 && day >= 0.0 && day < 32.0;
}

double julianDay(int year, int month, double day) {
    const double whole = std::floor(day);
    return julianDate({year, month, static_cast<int>(whole)}, 0, 0, 0.0) + (day - whole);
}

// A closed orbit from perihelion distance and time, at an epoch (the perihelion time if none).
std::string fromPerihelion(double q, double e, double perihelionJd, double epochJd,
                           KeplerElements& k) {
    if (!(q > 0.0))
        return "perihelion distance is not positive";
    if (!(e >= 0.0))
        return "eccentricity is negative";
    if (!(e < 1.0))
        return "eccentricity is 1 or more: an open orbit";
    k.a = q / (1.0 - e);
    if (!(k.a <= maxSemiMajorAxis))
        return "perihelion distance and eccentricity make a semi-major axis past the Oort cloud";
    k.e = e;
    k.n = gaussDegPerDay / std::pow(k.a, 1.5);
    k.epochJd = epochJd;
    k.m = std::fmod(k.n * (epochJd - perihelionJd), 360.0);
    return std::string();
}

// The angles i, node and argument of perihelion, in that order.
// The files give angles of 0 to 360 degrees; a larger one is garbage that would turn the orbit
// into no number at all.
bool withinATurn(double degrees) {
    return degrees >= -360.0 && degrees <= 360.0;
}

std::string angles(const std::string& i, const std::string& node, const std::string& peri,
                   KeplerElements& k) {
    if (!number(i, k.i) || k.i < 0.0 || k.i > 180.0)
        return "inclination \"" + i + "\" is no angle of 0 to 180 degrees";
    if (!number(node, k.node) || !withinATurn(k.node))
        return "ascending node \"" + node + "\" is no angle of -360 to 360 degrees";
    if (!number(peri, k.peri) || !withinATurn(k.peri))
        return "argument of perihelion \"" + peri + "\" is no angle of -360 to 360 degrees";
    return std::string();
}

std::string readMpcMinorPlanet(const std::string& line, ImportedBody& body) {
    KeplerElements& k = body.elements;
    body.designation = unpackMpcDesignation(columns(line, 1, 7));
    if (body.designation.empty())
        return "designation \"" + columns(line, 1, 7) + "\" is not a packed designation";
    if (!unpackMpcDate(columns(line, 21, 25), k.epochJd))
        return "epoch \"" + columns(line, 21, 25) + "\" is not a packed date";
    if (!number(columns(line, 9, 13), body.magnitude))
        body.magnitude = std::numeric_limits<double>::quiet_NaN();
    std::string problem =
        angles(columns(line, 60, 68), columns(line, 49, 57), columns(line, 38, 46), k);
    if (!problem.empty())
        return problem;
    if (!number(columns(line, 27, 35), k.m) || !withinATurn(k.m))
        return "mean anomaly \"" + columns(line, 27, 35) + "\" is no angle of -360 to 360 degrees";
    if (!number(columns(line, 71, 79), k.e) || !(k.e >= 0.0 && k.e < 1.0))
        return "eccentricity \"" + columns(line, 71, 79) + "\" is not below 1";
    if (!number(columns(line, 93, 103), k.a) || !(k.a > 0.0 && k.a <= maxSemiMajorAxis))
        return "semi-major axis \"" + columns(line, 93, 103) + "\" is not between 0 and 1e5 AU";
    if (!number(columns(line, 81, 91), k.n) || !(k.n > 0.0))
        k.n = gaussDegPerDay / std::pow(k.a, 1.5);
    const std::string readable = columns(line, 167, 194);
    body.name = readable.empty() ? body.designation : readable;
    return std::string();
}

std::string readMpcComet(const std::string& line, ImportedBody& body) {
    body.comet = true;
    const std::string number4 = columns(line, 1, 4), type = columns(line, 5, 5);
    const std::string provisional = columns(line, 6, 12);
    if (!number4.empty() && digits(number4))
        body.designation = std::to_string(std::atoi(number4.c_str())) + type;
    else if (!provisional.empty() && !type.empty()) {
        const std::string unpacked = unpackMpcDesignation(provisional);
        if (unpacked.empty())
            return "designation \"" + provisional + "\" is not a packed designation";
        body.designation = type + "/" + unpacked;
    } else
        return "neither a comet number nor a designation";
    double year, month, day, q, e;
    if (!number(columns(line, 15, 18), year) || !number(columns(line, 20, 21), month) ||
        !number(columns(line, 23, 29), day) ||
        !dateIsValid(static_cast<int>(year), static_cast<int>(month), day))
        return "perihelion date \"" + columns(line, 15, 29) + "\" is not a date";
    if (!number(columns(line, 31, 39), q))
        return "perihelion distance \"" + columns(line, 31, 39) + "\" is not a number";
    if (!number(columns(line, 42, 49), e))
        return "eccentricity \"" + columns(line, 42, 49) + "\" is not a number";
    const double perihelion = julianDay(static_cast<int>(year), static_cast<int>(month), day);
    double epoch = perihelion;
    const std::string epochText = columns(line, 82, 89);
    if (!epochText.empty()) {
        // The fields are cut only from eight digits: a shorter text has no month or day.
        if (epochText.size() != 8 || !digits(epochText))
            return "epoch \"" + epochText + "\" is not a date";
        const int y = std::atoi(epochText.substr(0, 4).c_str());
        const int m = std::atoi(epochText.substr(4, 2).c_str());
        const int d = std::atoi(epochText.substr(6, 2).c_str());
        if (!dateIsValid(y, m, d))
            return "epoch \"" + epochText + "\" is not a date";
        epoch = julianDay(y, m, d);
    }
    std::string problem =
        angles(columns(line, 72, 79), columns(line, 62, 69), columns(line, 52, 59), body.elements);
    if (problem.empty())
        problem = fromPerihelion(q, e, perihelion, epoch, body.elements);
    if (!number(columns(line, 92, 95), body.magnitude))
        body.magnitude = std::numeric_limits<double>::quiet_NaN();
    const std::string name = columns(line, 103, 158);
    body.name = name.empty() ? body.designation : name;
    return problem;
}

std::string cometDesignation(const std::string& name);

// JPL's lists have fixed columns too, but three layouts of them; the fields are found instead as
// a five-digit epoch (MJD) followed by six numbers: a e i w node M for an asteroid, or q e i w
// node and a perihelion time YYYYMMDD.ddddd for a comet. What stands before is the name.
std::string readJpl(const std::string& line, ImportedBody& body) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    for (size_t at = 1; at + 6 < words.size(); ++at) {
        double v[7];
        bool numbers = digits(words[at]) && words[at].size() == 5;
        for (int j = 0; numbers && j < 7; ++j)
            numbers = number(words[at + j], v[j]);
        if (!numbers)
            continue;
        std::string name = words[0];
        for (size_t w = 1; w < at; ++w)
            name += " " + words[w];
        body.name = name;
        const std::string& last = words[at + 6];
        const size_t point = last.find('.');
        body.comet = (point == std::string::npos ? last.size() : point) == 8;
        const double epoch = v[0] + mjdToJd;
        std::string problem = angles(words[at + 3], words[at + 5], words[at + 4], body.elements);
        if (!problem.empty())
            return problem;
        body.magnitude = std::numeric_limits<double>::quiet_NaN();
        if (body.comet) {
            const int date = static_cast<int>(v[6]);
            const int y = date / 10000, m = date / 100 % 100;
            const double d = v[6] - std::floor(v[6] / 100.0) * 100.0;
            if (!dateIsValid(y, m, d))
                return "perihelion time \"" + last + "\" is not a date";
            body.designation = cometDesignation(name);
            return fromPerihelion(v[1], v[2], julianDay(y, m, d), epoch, body.elements);
        }
        KeplerElements& k = body.elements;
        k.epochJd = epoch, k.a = v[1], k.e = v[2], k.m = v[6];
        if (!withinATurn(k.m))
            return "mean anomaly " + words[at + 6] + " is no angle of -360 to 360 degrees";
        if (!(k.a > 0.0 && k.a <= maxSemiMajorAxis) || !(k.e >= 0.0 && k.e < 1.0))
            return "a " + words[at + 1] + " and e " + words[at + 2] + " make no closed orbit";
        k.n = gaussDegPerDay / std::pow(k.a, 1.5);
        if (at + 7 < words.size())
            number(words[at + 7], body.magnitude);
        // A numbered asteroid's line begins with its number, then the name.
        body.designation = digits(words[0]) ? words[0] : name;
        if (digits(words[0]) && at > 1)
            body.name = "(" + words[0] + ")" + name.substr(words[0].size());
        return std::string();
    }
    return "no epoch followed by six numbers";
}

// "1P/Halley" is 1P, "C/1995 O1 (Hale-Bopp)" is C/1995 O1.
std::string cometDesignation(const std::string& name) {
    const size_t slash = name.find('/');
    if (slash != std::string::npos && slash > 1 && digits(name.substr(0, slash - 1)))
        return name.substr(0, slash);
    return trim(name.substr(0, name.find(" (")));
}

bool looksLikeMpcMinorPlanet(const std::string& line) {
    double jd;
    return line.size() >= 103 && unpackMpcDate(line.substr(20, 5), jd);
}

bool looksLikeMpcComet(const std::string& line) {
    return line.size() >= 79 && line.size() < 103 + 120 && digits(columns(line, 15, 18)) &&
           line[4] != ' ' && std::string("CPDXIA").find(line[4]) != std::string::npos;
}

} // namespace

bool unpackMpcDate(const std::string& packed, double& jdTt) {
    if (packed.size() != 5 || centuryOf(packed[0]) < 0 || !digits(packed.substr(1, 2)))
        return false;
    const int year = centuryOf(packed[0]) + std::atoi(packed.substr(1, 2).c_str());
    const int month = base62(packed[3]), day = base62(packed[4]);
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return false;
    jdTt = julianDate({year, month, day}, 0, 0, 0.0);
    return true;
}

std::string unpackMpcDesignation(const std::string& packed) {
    if (packed.size() == 5) {
        if (digits(packed))
            return std::to_string(std::atol(packed.c_str()));
        if (packed[0] == '~') { // 620000 and on, in four base-62 digits
            long value = 0;
            for (size_t i = 1; i < 5; ++i) {
                const int d = base62(packed[i]);
                if (d < 0)
                    return std::string();
                value = value * 62 + d;
            }
            return std::to_string(620000 + value);
        }
        const int high = base62(packed[0]);
        if (high >= 10 && digits(packed.substr(1)))
            return std::to_string(high * 10000L + std::atol(packed.substr(1).c_str()));
        return std::string();
    }
    // A provisional designation: century, year, half-month, cycle (two base-62 digits) and the
    // second letter ("K07Tf8A" is 2007 TA418; a comet's ends in 0 or a fragment letter).
    if (packed.size() != 7 || centuryOf(packed[0]) < 0 || !digits(packed.substr(1, 2)) ||
        !std::isupper(static_cast<unsigned char>(packed[3])) || base62(packed[4]) < 0 ||
        !std::isdigit(static_cast<unsigned char>(packed[5])) ||
        !std::isalnum(static_cast<unsigned char>(packed[6])))
        return std::string();
    const int year = centuryOf(packed[0]) + std::atoi(packed.substr(1, 2).c_str());
    const int cycle = base62(packed[4]) * 10 + (packed[5] - '0');
    std::string text = std::to_string(year) + " " + packed[3];
    if (std::isupper(static_cast<unsigned char>(packed[6])))
        text += packed[6];
    if (cycle > 0)
        text += std::to_string(cycle);
    if (std::islower(static_cast<unsigned char>(packed[6])))
        text += std::string("-") + static_cast<char>(std::toupper(packed[6]));
    return text;
}

std::string readElementLine(const std::string& line, ImportedBody& body) {
    body = ImportedBody();
    if (looksLikeMpcMinorPlanet(line)) {
        body.format = ElementFormat::mpcMinorPlanet;
        return readMpcMinorPlanet(line, body);
    }
    if (looksLikeMpcComet(line)) {
        body.format = ElementFormat::mpcComet;
        return readMpcComet(line, body);
    }
    body.format = ElementFormat::jpl;
    return readJpl(line, body);
}
