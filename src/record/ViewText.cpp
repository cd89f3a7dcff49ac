// Writing and reading the view text. Parts are KEY=VALUE separated by spaces, in any order; a
// reader of a later version meets keys it does not know, so an unknown key is told and skipped.
#include "record/ViewText.h"

#include "clock/Calendar.h"
#include "clock/DateParser.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

const char* const header = "orbivane-view 1";

const char* cameraName(ViewCamera camera) {
    switch (camera) {
    case ViewCamera::follow:
        return "follow";
    case ViewCamera::ride:
        return "ride";
    case ViewCamera::galaxy:
        return "galaxy";
    default:
        return "free";
    }
}

// A moment in universal time to the millisecond, in the form parseDate reads.
std::string isoMoment(double jdUt) {
    long long day = static_cast<long long>(std::floor(jdUt + 0.5));
    long long ms = std::llround((jdUt + 0.5 - static_cast<double>(day)) * 86400000.0);
    if (ms >= 86400000) {
        ++day;
        ms -= 86400000;
    }
    const CalendarDate date = dateOfDayNumber(day);
    char text[64];
    snprintf(text, sizeof(text), "%s%04d-%02d-%02dT%02lld:%02lld:%02lld.%03lldZ",
             date.year < 0 ? "-" : "", std::abs(date.year), date.month, date.day, ms / 3600000,
             ms / 60000 % 60, ms / 1000 % 60, ms % 1000);
    return text;
}

std::string vectorText(const Vec3d& v) {
    char text[96];
    snprintf(text, sizeof(text), "%.9g,%.9g,%.9g", v.X, v.Y, v.Z);
    return text;
}

bool readNumber(const std::string& text, double& value) {
    if (text.empty() || text.size() > 40)
        return false;
    char* end = nullptr;
    errno = 0;
    value = strtod(text.c_str(), &end);
    return *end == '\0' && errno != ERANGE && std::isfinite(value);
}

bool readVector(const std::string& text, Vec3d& v) {
    const size_t a = text.find(','), b = a == std::string::npos ? a : text.find(',', a + 1);
    return b != std::string::npos && readNumber(text.substr(0, a), v.X) &&
           readNumber(text.substr(a + 1, b - a - 1), v.Y) && readNumber(text.substr(b + 1), v.Z);
}

// A body's name: printable ASCII, no space (a space would end the part), at most 64 characters.
bool readName(const std::string& text, std::string& name) {
    if (text.empty() || text.size() > 64)
        return false;
    for (char c : text)
        if (c <= ' ' || c > '~')
            return false;
    name = text;
    return true;
}

bool readShown(const std::string& text, ViewText& view) {
    bool labels = false, orbits = false, constellations = false;
    if (text != "none") {
        size_t start = 0;
        while (start <= text.size()) {
            size_t end = text.find(',', start);
            if (end == std::string::npos)
                end = text.size();
            const std::string item = text.substr(start, end - start);
            if (item == "labels")
                labels = true;
            else if (item == "orbits")
                orbits = true;
            else if (item == "constellations")
                constellations = true;
            else
                return false;
            start = end + 1;
        }
    }
    view.labels = labels;
    view.orbits = orbits;
    view.constellations = constellations;
    return true;
}

// A value as a message quotes it: at most 40 characters, each byte that is not printable ASCII
// shown as '?', so that a message never carries control characters to the terminal.
std::string shown(const std::string& value) {
    std::string text = value.substr(0, 40);
    for (char& c : text)
        if (c < ' ' || c > '~')
            c = '?';
    return "\"" + text + (value.size() > 40 ? "...\"" : "\"");
}

// Reads one KEY=VALUE part; an empty return is success, else what was wrong.
std::string readPart(const std::string& key, const std::string& value, ViewText& view, int column) {
    if (key == "date") {
        const ParsedDate date = parseDate(value);
        if (!date.ok)
            return "date " + shown(value) + ": " + date.error;
        view.jdUt = date.jdUt;
    } else if (key == "rate") {
        if (!readNumber(value, view.rate))
            return "rate " + shown(value) + " is not a number of simulated seconds a second";
    } else if (key == "layout") {
        if (value != "overview" && value != "true")
            return "layout " + shown(value) + " is neither overview nor true";
        view.trueLayout = value == "true";
    } else if (key == "camera") {
        const ViewCamera cameras[] = {ViewCamera::free, ViewCamera::follow, ViewCamera::ride,
                                      ViewCamera::galaxy};
        for (ViewCamera camera : cameras)
            if (value == cameraName(camera)) {
                view.camera = camera;
                return "";
            }
        return "camera " + shown(value) + " is none of free, follow, ride, galaxy";
    } else if (key == "target" || key == "from" || key == "at") {
        std::string& name = key == "target" ? view.target
                            : key == "from" ? view.rideFrom
                                            : view.rideAt;
        if (!readName(value, name))
            return key + " " + shown(value) + " is not a body's name";
        (key == "target" ? view.targetColumn
         : key == "from" ? view.fromColumn
                         : view.atColumn) = column;
    } else if (key == "pos" || key == "look" || key == "up") {
        Vec3d v;
        if (!readVector(value, v))
            return key + " " + shown(value) + " is not three numbers x,y,z";
        if (key != "pos" && !(v.getLength() > 0.0))
            return key + " " + shown(value) + " has no direction";
        (key == "pos" ? view.position : key == "look" ? view.look : view.up) = v;
    } else if (key == "fov") {
        double degrees = 0.0;
        if (!readNumber(value, degrees) || degrees < 0.05 || degrees > 90.0)
            return "fov " + shown(value) + " is not a field of view from 0.05 to 90 degrees";
        view.fovDegrees = degrees;
    } else if (key == "show") {
        if (!readShown(value, view))
            return "show " + shown(value) +
                   " is not none or a list of labels, orbits, constellations";
    } else {
        return "unknown part " + shown(key);
    }
    return "";
}

} // namespace

std::string formatViewText(const ViewText& view) {
    char rate[40], fov[40];
    snprintf(rate, sizeof(rate), "%.17g", view.rate);
    snprintf(fov, sizeof(fov), "%.9g", view.fovDegrees);
    std::string text = std::string(header) + " date=" + isoMoment(view.jdUt) + " rate=" + rate +
                       " layout=" + (view.trueLayout ? "true" : "overview") +
                       " camera=" + cameraName(view.camera);
    if (!view.target.empty())
        text += " target=" + view.target;
    if (!view.rideFrom.empty())
        text += " from=" + view.rideFrom;
    if (!view.rideAt.empty())
        text += " at=" + view.rideAt;
    text += " pos=" + vectorText(view.position) + " look=" + vectorText(view.look) +
            " up=" + vectorText(view.up) + " fov=" + fov + " show=";
    std::string shown;
    for (auto [on, name] : {std::pair<bool, const char*>{view.labels, "labels"},
                            {view.orbits, "orbits"},
                            {view.constellations, "constellations"}})
        if (on)
            shown += (shown.empty() ? "" : ",") + std::string(name);
    return text + (shown.empty() ? "none" : shown);
}

bool parseViewText(const std::string& text, ViewText& view,
                   std::vector<ViewTextProblem>& problems) {
    const size_t before = problems.size();
    if (text.size() > longestViewText) {
        problems.push_back(
            {static_cast<int>(longestViewText) + 1,
             "the view text is longer than " + std::to_string(longestViewText) + " characters"});
        return false;
    }
    const std::string start(header);
    if (text.compare(0, start.size(), start) != 0 ||
        (text.size() > start.size() && text[start.size()] != ' ')) {
        problems.push_back({1, "a view text begins \"orbivane-view 1\""});
        return false;
    }
    size_t at = start.size();
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        size_t end = text.find(' ', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string part = text.substr(at, end - at);
        const size_t equals = part.find('=');
        const int column = static_cast<int>(at) + 1;
        if (equals == std::string::npos || equals == 0)
            problems.push_back({column, shown(part) + " is not KEY=VALUE"});
        else if (std::string why =
                     readPart(part.substr(0, equals), part.substr(equals + 1), view, column);
                 !why.empty())
            problems.push_back({column, why});
        at = end;
    }
    return problems.size() == before;
}
