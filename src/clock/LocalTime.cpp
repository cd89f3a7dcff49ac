// The local zone's offset from the C library, and the system clock.
#include "clock/LocalTime.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <sys/stat.h>

namespace {

constexpr double unixEpochJd = 2440587.5;

std::string chosenZone;
// The machine's TZ as the program found it, to go back to.
bool machineSaved = false, machineHadTz = false;
std::string machineTz;

std::string zoneFolder() {
    const char* folder = getenv("TZDIR");
    return folder && *folder ? folder : "/usr/share/zoneinfo";
}

// A zone name is a relative path of letters, digits and _ - + / without "..", naming a file.
bool isZoneFile(const std::string& zone) {
    if (zone.empty() || zone.size() > 64 || zone[0] == '/' || zone.find("..") != std::string::npos)
        return false;
    for (char c : zone)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '+' &&
            c != '/')
            return false;
    struct stat info;
    return stat((zoneFolder() + "/" + zone).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

long localOffsetSeconds(double jdUt) {
    const double days = jdUt - unixEpochJd;
    // Ten million days either side covers the range many times over and keeps the conversion to
    // time_t defined.
    if (!(std::fabs(days) < 1.0e7))
        return 0;
    const std::time_t instant = static_cast<std::time_t>(std::floor(days * 86400.0));
    std::tm local{};
    if (!localtime_r(&instant, &local))
        return 0;
    return local.tm_gmtoff;
}

double universalFromLocal(double jdLocal) {
    // The offset at the local reading taken as universal time is off by the offset itself; the
    // offset at that first guess is right unless a change of offset lies in between.
    const long first = localOffsetSeconds(jdLocal);
    const double guess = jdLocal - first / 86400.0;
    const long second = localOffsetSeconds(guess);
    if (second == first)
        return guess;
    const double other = jdLocal - second / 86400.0;
    return localOffsetSeconds(other) == second ? other : guess;
}

double currentJulianDate() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return unixEpochJd + (static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9) / 86400.0;
}

bool useTimeZone(const std::string& zone) {
    if (!zone.empty() && !isZoneFile(zone))
        return false;
    if (!machineSaved) {
        const char* tz = getenv("TZ");
        machineHadTz = tz != nullptr;
        machineTz = tz ? tz : "";
        machineSaved = true;
    }
    if (!zone.empty())
        setenv("TZ", (":" + zone).c_str(), 1);
    else if (machineHadTz)
        setenv("TZ", machineTz.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    chosenZone = zone;
    return true;
}

const std::string& timeZoneInUse() {
    return chosenZone;
}
