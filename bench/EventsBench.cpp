// The event finder's speed: every eclipse of a century, every event of a year.
#include "clock/Calendar.h"
#include "events/EventFinder.h"
#include "events/LunarEclipses.h"
#include "events/SolarEclipses.h"

#include <benchmark/benchmark.h>

namespace {

// All 452 solar and lunar eclipses of 2001-2100, from the lunations to their greatest moments.
void eclipsesOfACentury(benchmark::State& state) {
    const double from = julianDate({2001, 1, 1}, 0, 0, 0), to = julianDate({2101, 1, 1}, 0, 0, 0);
    size_t found = 0;
    for (auto _ : state)
        found = findSolarEclipses(from, to).size() + findLunarEclipses(from, to).size();
    if (found != 452)
        state.SkipWithError("not the canon's 452 eclipses");
    state.counters["eclipses"] = static_cast<double>(found);
}
BENCHMARK(eclipsesOfACentury)->Unit(benchmark::kMillisecond);

// Every kind the finder computes over 2025, as --events 2025-01-01 2026-01-01 asks for them.
void eventsOfAYear(benchmark::State& state) {
    const double from = julianDate({2025, 1, 1}, 0, 0, 0), to = julianDate({2026, 1, 1}, 0, 0, 0);
    size_t found = 0;
    for (auto _ : state)
        found = findEvents(from, to, computedEventKinds).size();
    state.counters["events"] = static_cast<double>(found);
}
BENCHMARK(eventsOfAYear)->Unit(benchmark::kMillisecond);

} // namespace
