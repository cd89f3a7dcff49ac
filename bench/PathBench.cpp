// The comets' and asteroids' places under the planets' pull: what one clock step costs for all of
// them once their paths are integrated, against their two-body places, and how long integrating
// every path centuries away takes, from a cold start (the planets' grid included).
#include "NullEngine.h"
#include "clock/PathWorker.h"
#include "map/SceneMapFiles.h"
#include "motion/OrbitAnimator.h"
#include "scene/MapLoader.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

using namespace irr;

namespace {

// The orbit sources of the maps' minor bodies.
std::vector<OrbitSource> minorOrbits(benchmark::State& state) {
    std::vector<OrbitSource> found;
    NullEngine engine;
    if (!appContext.fileSystem->changeWorkingDirectoryTo(ORBIVANE_RUNTIME_DIR) ||
        !appContext.fileSystem->addFileArchive("data.dat", true, false)) {
        state.SkipWithError("no run-time folder: build the project first");
        return found;
    }
    for (const char* file : sceneMapFiles)
        loadMap(*appContext.map, file);
    std::function<void(scene::ISceneNode*)> visit = [&](scene::ISceneNode* node) {
        if (const OrbitAnimator* orbit = orbitAnimatorOf(node))
            if (orbit->source.solarScale && !orbit->source.fromEphemeris)
                found.push_back(orbit->source);
        for (scene::ISceneNode* child : node->getChildren())
            visit(child);
    };
    visit(appContext.smgr->getRootSceneNode());
    return found;
}

constexpr double start = 2461391.5; // 2026-12-18
constexpr double stepDays = 0.5;    // 30 days a second at 60 frames a second
constexpr double spanDays = 36525.0;

// One frame's places of every minor body at 30 days a second over a century: 0 two-body on the
// nearest set of elements (before), 1 from the integrated paths (after, integrated beforehand).
void minorBodyStep(benchmark::State& state) {
    const std::vector<OrbitSource> orbits = minorOrbits(state);
    const bool onPaths = state.range(0) == 1;
    std::vector<std::shared_ptr<PerturbedOrbit>> paths;
    for (const OrbitSource& o : orbits) {
        paths.push_back(std::make_shared<PerturbedOrbit>(o.elementsAt(start)));
        if (onPaths)
            paths.back()->extendTo(start + spanDays);
    }
    double jd = start;
    for (auto _ : state) {
        jd = jd + stepDays > start + spanDays ? start : jd + stepDays;
        for (size_t i = 0; i < orbits.size(); ++i)
            benchmark::DoNotOptimize(onPaths ? placeOnPath(paths[i], jd)
                                             : keplerPosition(orbits[i].elementsAt(jd), jd));
    }
    state.counters["bodies"] = static_cast<double>(orbits.size());
}

// Every minor body's path integrated Y years back from now, from a cold start.
void pathsYearsAway(benchmark::State& state) {
    const double jd = start - 365.25 * static_cast<double>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<OrbitSource> orbits = minorOrbits(state);
        state.ResumeTiming();
        for (const OrbitSource& o : orbits)
            benchmark::DoNotOptimize(PerturbedOrbit(o.elementsAt(jd)).place(jd));
    }
}

} // namespace

BENCHMARK(pathsYearsAway)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(minorBodyStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
