// The event finder's speed: every eclipse of a century, every event of a year.
#include "clock/Calendar.h"
#include "clock/GalileanTheory.h"
#include "events/EventFinder.h"
#include "events/LunarEclipses.h"
#include "events/SolarEclipses.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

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

// The Galilean moons on E5 from the run-time folder's file, and Halley's two sets of elements, as
// the scene's maps give them.
EventSources sceneSources() {
    std::ifstream in(ORBIVANE_RUNTIME_DIR "/maps/galilean_e5.csv");
    std::stringstream text;
    text << in.rdbuf();
    TheoryFileError error;
    std::shared_ptr<const MoonTheory> e5 = GalileanTheory::read(text.str(), error);
    EventSources sources;
    const char* const names[] = {"Io", "Europa", "Ganymede", "Callisto"};
    const double a[] = {421800, 671100, 1070400, 1882700};
    const double n[] = {203.4889583, 101.3747242, 50.3176072, 21.5710728};
    for (int i = 0; i < 4 && e5; ++i) {
        sources.galileanMoons.push_back({names[i], e5, i, KeplerElements()});
        sources.galileanMoons.back().mean.a = a[i];
        sources.galileanMoons.back().mean.n = n[i];
    }
    CometOrbit halley{"Halley", {KeplerElements(), KeplerElements()}};
    halley.sets[0].epochJd = 2446480.5, halley.sets[0].a = 17.94163126853;
    halley.sets[0].e = 0.967277, halley.sets[0].m = 0.1237398631008;
    halley.sets[0].n = 0.01296914015159;
    halley.sets[1].epochJd = 2473976.5244, halley.sets[1].a = 17.83414508102;
    halley.sets[1].e = 0.96714291, halley.sets[1].n = 0.01308656392459;
    sources.comets.push_back(halley);
    return sources;
}

// Every kind over 2025, as --events 2025-01-01 2026-01-01 asks for them, the moons' phenomena
// (some 2,350 rows) the most of it.
void eventsOfAYear(benchmark::State& state) {
    const double from = julianDate({2025, 1, 1}, 0, 0, 0), to = julianDate({2026, 1, 1}, 0, 0, 0);
    const EventSources sources = sceneSources();
    if (sources.galileanMoons.empty())
        state.SkipWithError("no maps/galilean_e5.csv in the run-time folder");
    size_t found = 0;
    for (auto _ : state)
        found = findEvents(from, to, computedEventKinds, sources).size();
    state.counters["events"] = static_cast<double>(found);
}
BENCHMARK(eventsOfAYear)->Unit(benchmark::kMillisecond);

} // namespace
