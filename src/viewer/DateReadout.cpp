// The date read-out's calendar, from the C library's local time conversion.
#include "viewer/DateReadout.h"

#include "viewer/ViewerState.h"

#include <cstdio>

using namespace irr;

namespace {

// 2007-06-07 00:00:00 local time; daylight saving is left to the library.
std::time_t simulationEpoch() {
    std::tm start{};
    start.tm_year = 2007 - 1900;
    start.tm_mon = 5;
    start.tm_mday = 7;
    start.tm_isdst = -1;
    return std::mktime(&start);
}

// 2007-06-07 00:00:00 universal time.
constexpr std::time_t mapEpoch = 1181174400;

} // namespace

core::stringc formatSimulatedDate(u32 timerValue) {
    std::time_t instant = simulationEpoch() + static_cast<std::time_t>(timerValue);
    std::tm local{};
    if (!localtime_r(&instant, &local))
        return core::stringc("----------");
    char text[64];
    snprintf(text, sizeof(text), "%04u-%s-%02u %02u:%02u:%02u",
             static_cast<unsigned>(local.tm_year + 1900), monthNames[local.tm_mon % 12],
             static_cast<unsigned>(local.tm_mday), static_cast<unsigned>(local.tm_hour),
             static_cast<unsigned>(local.tm_min), static_cast<unsigned>(local.tm_sec));
    return core::stringc(text);
}

u32 simulatedClockAt(std::time_t now) {
    long long seconds = static_cast<long long>(now) - static_cast<long long>(simulationEpoch());
    return static_cast<u32>(static_cast<unsigned long long>(seconds));
}

u32 mapEpochTimerValue() {
    long long seconds =
        static_cast<long long>(mapEpoch) - static_cast<long long>(simulationEpoch());
    return static_cast<u32>(static_cast<unsigned long long>(seconds));
}
