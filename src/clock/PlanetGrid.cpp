// The planets' grid: chunks of computed moments per planet, and Lagrange's interpolation between.
#include "clock/PlanetGrid.h"

#include "clock/Ephemeris.h"
#include "clock/Kepler.h"

#include <cmath>
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

// Grid steps in days. Through ten moments a step of a seventh to an eleventh of the period keeps
// the interpolation within 1e-5 AU of the theory (Venus; the others far closer), which changes
// no pull measurably, and the theories, at a quarter to a half millisecond a call, cost a few
// seconds per century for all planets together.
const double gridSteps[pullingPlanetCount] = {0, 32, 32, 64, 256, 512, 1024, 1024};
constexpr int points = 10;
constexpr int chunkLength = 64;

// Mercury's VSOP87 series costs a millisecond a call; its pull on any small body is a
// millionth of the Sun's, so its mean elements, good to a minute of arc over the centuries, do.
// E. M. Standish, "Keplerian Elements for Approximate Positions of the Major Planets", JPL Solar
// System Dynamics, Table 1 (1800-2050), per Julian century.
Vec3d mercuryFromElements(double jdTt) {
    const double t = (jdTt - 2451545.0) / 36525.0;
    const double longPeri = 77.45779628 + 0.16047689 * t;
    const double node = 48.33076593 - 0.12534081 * t;
    KeplerElements k;
    k.epochJd = jdTt;
    k.a = 0.38709927 + 0.00000037 * t;
    k.e = 0.20563593 + 0.00001906 * t;
    k.i = 7.00497902 - 0.00594749 * t;
    k.node = node;
    k.peri = longPeri - node;
    k.m = 252.25032350 + 149472.67411175 * t - longPeri;
    return keplerPosition(k, jdTt);
}

using Chunk = std::vector<Vec3d>;

struct Grid {
    std::mutex lock;
    std::unordered_map<int64_t, Chunk> chunks[pullingPlanetCount];
};

// Never destroyed: a path's worker thread may still read it while the program exits.
Grid& grid() {
    static Grid* g = new Grid;
    return *g;
}

int64_t floorDiv(int64_t a, int64_t b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

const Chunk& chunkOf(int planet, int64_t chunk) {
    auto& chunks = grid().chunks[planet];
    auto found = chunks.find(chunk);
    if (found != chunks.end())
        return found->second;
    Chunk samples(chunkLength);
    for (int k = 0; k < chunkLength; ++k) {
        const double jd =
            2451545.0 + static_cast<double>(chunk * chunkLength + k) * gridSteps[planet];
        samples[k] = ephemerisPosition(static_cast<EphemerisBody>(planet), jd);
    }
    return chunks.emplace(chunk, std::move(samples)).first->second;
}

Vec3d sample(int planet, int64_t index) {
    const int64_t chunk = floorDiv(index, chunkLength);
    return chunkOf(planet, chunk)[static_cast<size_t>(index - chunk * chunkLength)];
}

Vec3d interpolated(int planet, double jdTt) {
    const double x = (jdTt - 2451545.0) / gridSteps[planet];
    const double cell = std::floor(x);
    const double u = x - cell;
    const int64_t i = static_cast<int64_t>(cell);
    const int first = 1 - points / 2;
    Vec3d sum(0, 0, 0);
    for (int k = 0; k < points; ++k) {
        double weight = 1.0;
        for (int j = 0; j < points; ++j)
            if (j != k)
                weight *= (u - (first + j)) / static_cast<double>(k - j);
        sum += sample(planet, i + first + k) * weight;
    }
    return sum;
}

} // namespace

PlanetPlaces planetPlacesForPull(double jdTt) {
    PlanetPlaces places;
    places[0] = mercuryFromElements(jdTt);
    std::lock_guard<std::mutex> hold(grid().lock);
    for (int planet = 1; planet < pullingPlanetCount; ++planet)
        places[planet] = interpolated(planet, jdTt);
    return places;
}
