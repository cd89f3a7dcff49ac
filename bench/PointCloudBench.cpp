// Points per second of the point cloud generator on the engine's NULL driver.
#include "NullEngine.h"
#include "base/AppContext.h"
#include "map/GameMap.h"
#include "objects/GamePointcloudObject.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace irr;

namespace {

// Points only: the per-point draws, the vertex and index buffers and the mesh swap.
void buildCloudPoints(benchmark::State& state) {
    NullEngine engine;
    // Not registered: each round gets a fresh registry, whose budget of cloud points is whole.
    auto* cloud = new GamePointcloudObject();
    PointcloudParams params;
    params.radiusFrom = 1000;
    params.radiusTo = 3000;
    params.pointCount = static_cast<s32>(state.range(0));
    srand(1);
    for (auto _ : state) {
        state.PauseTiming();
        delete appContext.map;
        appContext.map = new GameMap();
        state.ResumeTiming();
        cloud->buildCloud(params);
    }
    if (cloud->meshNode->getMesh()->getMeshBuffer(0)->getVertexCount() !=
        static_cast<u32>(state.range(0)))
        state.SkipWithError("the cloud did not get every point");
    state.counters["points/s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * state.range(0)), benchmark::Counter::kIsRate);
    delete cloud;
}

} // namespace

BENCHMARK(buildCloudPoints)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
