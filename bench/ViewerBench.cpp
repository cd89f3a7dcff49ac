// The viewer's hot paths on the NULL driver with the real content: loading the fourteen maps,
// one frame update with the full scene (hover picking and camera follow included), one step of
// the simulated clock with every animator, drawing the scene with and without orbit lines, the
// body labels' work of one frame, and the handler for a key event.
#include "NullEngine.h"
#include "base/AppContext.h"
#include "clock/SimClock.h"
#include "map/GameMap.h"
#include "map/GameObject.h"
#include "map/MapDescriptions.h"
#include "map/ObjectLookup.h"
#include "map/SceneMapFiles.h"
#include "motion/LightTime.h"
#include "nav/BodyLabels.h"
#include "nav/CameraRig.h"
#include "nav/NavState.h"
#include "nav/ScreenView.h"
#include "nav/SkyObjects.h"
#include "scene/MapLoader.h"
#include "viewer/OrbitLines.h"
#include "viewer/Viewer.h"
#include "viewer/ViewerEvents.h"
#include "viewer/ViewerState.h"

#include <benchmark/benchmark.h>

using namespace irr;

namespace {

bool enterRuntime(benchmark::State& state) {
    if (appContext.fileSystem->changeWorkingDirectoryTo(ORBIVANE_RUNTIME_DIR) &&
        appContext.fileSystem->addFileArchive("data.dat", true, false))
        return true;
    state.SkipWithError("no run-time folder: build the project first");
    return false;
}

void loadAllMaps(benchmark::State& state) {
    NullEngine engine;
    if (!enterRuntime(state))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        appContext.smgr->clear();
        delete appContext.map;
        appContext.map = new GameMap();
        state.ResumeTiming();
        for (const char* file : sceneMapFiles)
            loadMap(*appContext.map, file);
    }
    state.counters["objects"] = appContext.map->getObjectCount();
}

// The viewer built on the real content, with the cursor over the Sun and the camera riding
// along with Earth while it looks at the Moon.
class BuiltViewer {
  public:
    explicit BuiltViewer(benchmark::State& state) {
        ok = enterRuntime(state);
        if (!ok)
            return;
        buildViewer();
        // The camera stays where the benchmark puts it, rather than following the Sun of the
        // home view.
        nav.mode = CameraMode::free;
        appContext.cursorControl->setPosition(core::position2d<s32>(400, 300));
        cameraRig.viewerCamera->setTarget(core::vector3df(0, 0, 0));
    }
    ~BuiltViewer() { releaseDescriptionTable(); }
    bool ok = false;

  private:
    NullEngine engine;
};

void frameUpdate(benchmark::State& state) {
    BuiltViewer viewer(state);
    if (!viewer.ok)
        return;
    setLightTimeOn(state.range(1) != 0);
    cameraRig.lookFromIndex = static_cast<s32>(state.range(0));
    cameraRig.lookAtIndex = static_cast<s32>(state.range(0)) ? 5 : 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(updateFrame());
}

// The label work of one frame with every label shown, in a view of the inner planets from above
// (a crowded one): choosing, placing, fading and drawing them.
void labelWork(benchmark::State& state) {
    BuiltViewer viewer(state);
    if (!viewer.ok)
        return;
    nav.labelsVisible = true;
    cameraRig.viewerCamera->setPosition(core::vector3df(0.0f, 650.0f, -850.0f));
    cameraRig.viewerCamera->setTarget(core::vector3df(0.0f, 0.0f, 0.0f));
    updateFrame();
    appContext.smgr->drawAll();
    size_t placed = 0;
    for (auto _ : state) {
        const std::vector<PlacedLabel> labels = layoutBodyLabels(currentView(), 0.016);
        drawBodyLabels(labels);
        placed = labels.size();
    }
    state.counters["labels"] = static_cast<double>(placed);
}

// One frame's clock step at a time speed (simulated seconds per second) and every animator of
// the full scene run once, as the scene manager does before drawing; the second argument 1 draws
// each body at its light-time moment seen from the Earth, 0 at the clock's moment.
void clockStep(benchmark::State& state) {
    BuiltViewer viewer(state);
    if (!viewer.ok)
        return;
    if (state.range(1))
        observeLightFrom(findObjectOnce("Earth")->node);
    else
        observeNoLight();
    simulationClock().setJdUt(2461391.5);
    simulationClock().setRate(static_cast<double>(state.range(0)));
    scene::ISceneNode* root = appContext.smgr->getRootSceneNode();
    for (auto _ : state) {
        simulationClock().advance(1.0 / 60.0);
        root->OnAnimate(0);
    }
}

// The scene drawn on the NULL driver (culling, sorting and the orbit lines' sampling, no pixels),
// without (0) and with (1) the orbit lines.
void drawScene(benchmark::State& state) {
    BuiltViewer viewer(state);
    if (!viewer.ok)
        return;
    cameraRig.viewerCamera->setPosition(core::vector3df(-300, 250, -400));
    if (state.range(0))
        toggleOrbitLines();
    for (auto _ : state)
        appContext.smgr->drawAll();
}

void keyEvent(benchmark::State& state) {
    BuiltViewer viewer(state);
    if (!viewer.ok)
        return;
    SEvent event{};
    event.EventType = EET_KEY_INPUT_EVENT;
    event.KeyInput.PressedDown = true;
    // Alternating between two time speeds.
    const EKEY_CODE keys[] = {KEY_KEY_2, KEY_KEY_1};
    u32 n = 0;
    for (auto _ : state) {
        event.KeyInput.Key = keys[n++ & 1];
        benchmark::DoNotOptimize(handleViewerEvent(event));
    }
}

// Find's ranking of everything it knows (the bodies, about 1,850 deep-sky objects and 9,400
// stars) for what a user typed, at every key: a whole name, a typo and a designation.
void findRanking(benchmark::State& state) {
    BuiltViewer viewer(state);
    if (!viewer.ok)
        return;
    const wchar_t* const queries[] = {L"Betelgeuse", L"Betelgeuze", L"NGC 224", L"j"};
    const wchar_t* query = queries[state.range(0)];
    size_t found = 0;
    for (auto _ : state)
        found = rankNamedThings(query, skyCatalogues()).size();
    state.counters["matches"] = static_cast<double>(found);
}

} // namespace

BENCHMARK(findRanking)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(loadAllMaps)->Unit(benchmark::kMillisecond);
// Argument: Look From index (0: free camera; 4: riding along with Earth, looking at the Moon).
// Second argument: the light time off (0) or on (1).
BENCHMARK(frameUpdate)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({4, 0})
    ->Args({4, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(labelWork)->Unit(benchmark::kMicrosecond);
// Argument: simulated seconds per second (a minute, and 30 days, per second).
BENCHMARK(clockStep)
    ->Args({60, 0})
    ->Args({60, 1})
    ->Args({2592000, 0})
    ->Args({2592000, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(drawScene)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(keyEvent)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
