// What the sky's stars cost at start-up, on the NULL driver with the built run-time folder: the
// catalogue's map element (reading sky/stars.dat and making the star sky node of its 9400 stars),
// the reading of the packed file alone, and for comparison the three random star shells of 8400
// points that the sky map held before.
#include "NullEngine.h"
#include "base/AppContext.h"
#include "map/GameMap.h"
#include "objects/StarCatalogue.h"
#include "scene/MapLoader.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

using namespace irr;

namespace {

const char* const catalogueMap = R"(<map><starcatalogue file="sky/stars.dat">
  <object><name value="Stars"/></object></starcatalogue></map>)";

std::string formerShell(const char* name, const char* rotation) {
    return std::string("<pointcloud><object><name value=\"") + name + "\"/>" + rotation +
           "</object><material><type value=\"EMT_SOLID\"/><flag name=\"EMF_LIGHTING\" "
           "value=\"OFF\"/></material><radiusrange from=\"7400\" to=\"8400\"/><heightrange "
           "from=\"-3600\" to=\"3600\"/><brightrange from=\"0.25\" to=\"1.0\"/><points "
           "count=\"2800\"/></pointcloud>";
}

// The map file of the case (0: the catalogue, 1: the former star shells), in the run-time folder.
std::string writeCaseMap(int variant) {
    const std::string path = std::string(ORBIVANE_RUNTIME_DIR) + "/bench_stars.xml";
    std::ofstream out(path);
    if (variant == 0)
        out << catalogueMap;
    else
        out << "<map>" << formerShell("Stars_Equator", "")
            << formerShell("Stars_Meridian", "<rotation x=\"90\" y=\"0\" z=\"0\"/>")
            << formerShell("Stars_Colure", "<rotation x=\"0\" y=\"0\" z=\"90\"/>") << "</map>";
    return path;
}

void loadSkyStars(benchmark::State& state) {
    NullEngine engine;
    if (!appContext.fileSystem->changeWorkingDirectoryTo(ORBIVANE_RUNTIME_DIR)) {
        state.SkipWithError("no run-time folder: build the project first");
        return;
    }
    const std::string path = writeCaseMap(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        appContext.smgr->clear();
        delete appContext.map;
        appContext.map = new GameMap();
        state.ResumeTiming();
        loadMap(*appContext.map, path.c_str());
    }
    std::remove(path.c_str());
    state.counters["objects"] = appContext.map->getObjectCount();
}

void readPackedCatalogue(benchmark::State& state) {
    std::ifstream in(std::string(ORBIVANE_RUNTIME_DIR) + "/sky/stars.dat", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t stars = 0;
    for (auto _ : state) {
        const StarCatalogue catalogue = readStarCatalogue(
            reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), "sky/stars.dat");
        stars = catalogue.stars.size();
    }
    if (stars == 0)
        state.SkipWithError("no stars read: build the project first");
    state.counters["stars"] = static_cast<double>(stars);
}

} // namespace

// Argument: 0 the catalogue, 1 the former random star shells.
BENCHMARK(loadSkyStars)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(readPackedCatalogue)->Unit(benchmark::kMillisecond);
