// Running swetest and reading its lines.
#include "support/Swetest.h"
#include "clock/Frames.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

namespace {

const char* const swetestPath = "/usr/bin/swetest";
const char* const ephemerisDir = "/usr/share/libswe/ephe";

bool exists(const std::string& path) {
    FILE* f = fopen(path.c_str(), "rb");
    if (f)
        fclose(f);
    return f != nullptr;
}

// A data line "JD lon lat dist" as a position in kilometres; false for anything else.
bool parsePosition(const char* line, Vec3d& out) {
    std::istringstream words(line);
    double jd, lon, lat, au;
    if (!(words >> jd >> lon >> lat >> au))
        return false;
    const Vec3d unit(std::cos(lat * degToRad) * std::cos(lon * degToRad),
                     std::cos(lat * degToRad) * std::sin(lon * degToRad), std::sin(lat * degToRad));
    out = unit * (au * kmPerAu);
    return true;
}

} // namespace

bool swetestAvailable() {
    return exists(swetestPath) && exists(std::string(ephemerisDir) + "/sat/sepm9501.se1");
}

namespace {

// Rows of swetest's places of `bodyArguments` seen from `from`, at count moments (TT).
std::vector<MoonReference> swetestRows(const char* bodyArguments, const char* from, double firstJd,
                                       double lastJd, int count) {
    // Without -ut the dates are TT; -true gives geometric places (no aberration), -j2000 the
    // ecliptic of J2000; the name column is left out (-fJlbr) so that every line reads alike.
    const double step = count > 1 ? (lastJd - firstJd) / (count - 1) : 0.0;
    char command[512];
    snprintf(command, sizeof(command),
             "%s -bj%.6f %s %s -j2000 -true -fJlbr -head -n%d -s%.6f -edir%s 2>&1", swetestPath,
             firstJd, bodyArguments, from, count, step, ephemerisDir);
    std::vector<MoonReference> rows;
    FILE* pipe = popen(command, "r");
    if (!pipe)
        return rows;
    // Every moment gives one data line, preceded by an error line when swetest could not compute
    // it (then the line repeats old numbers). The moment is counted, not read: the printed JD has
    // only two decimals.
    char line[512];
    bool failed = false;
    int index = 0;
    while (fgets(line, sizeof(line), pipe)) {
        if (std::strstr(line, "rror")) {
            failed = true;
            continue;
        }
        Vec3d position;
        if (!parsePosition(line, position))
            continue;
        if (!failed)
            rows.push_back({firstJd + step * index, position});
        failed = false;
        ++index;
    }
    pclose(pipe);
    return rows;
}

} // namespace

std::vector<MoonReference> swetestMoon(int body, int centre, double firstJd, double lastJd,
                                       int count) {
    char from[32];
    snprintf(from, sizeof(from), centre == sunCentre ? "-hel" : "-pc%d", centre);
    char bodyArguments[32];
    snprintf(bodyArguments, sizeof(bodyArguments), "-pv -xv%d", body);
    return swetestRows(bodyArguments, from, firstJd, lastJd, count);
}

std::vector<MoonReference> swetestAsteroid(char letter, double firstJd, double lastJd, int count) {
    const char bodyArguments[] = {'-', 'p', letter, '\0'};
    return swetestRows(bodyArguments, "-hel", firstJd, lastJd, count);
}
