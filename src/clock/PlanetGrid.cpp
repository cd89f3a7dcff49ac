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

// Grid steps in days: an eighth to a fifteenth of each period. Through ten moments that keeps
// the interpolation within 1e-5 AU of the place, which changes no pull measurably; a century
// costs a hundred and forty calls of the outer planets' theories (a quarter to half a
// millisecond each) for the four together, and the inner planets' mean elements next to nothing.
const double gridSteps[pullingPlanetCount] = {8, 32, 32, 64, 256, 512, 512, 512};
constexpr int points = 10;
constexpr int chunkLength = 64;
// The planets before this one are placed by their mean elements (innerElements).
constexpr int firstTheoryPlanet = 4;

// The inner planets' VSOP87 series cost a millisecond a call and a grid of them fine enough for
// their short periods would take most of a minute per two thousand years; their pull on a
// small body is a millionth of the Sun's or less, so their mean elements, good to a minute of
// arc over the six thousand years from 3000 BC, do. The Earth's is the Earth-Moon barycentre,
// where their joint mass pulls from. E. M. Standish, "Keplerian Elements for Approximate
// Positions of the Major Planets", JPL Solar System Dynamics, Table 2a (3000 BC - 3000 AD):
// a (AU), e, i, mean longitude, longitude of perihelion, node (degrees), each with its rate per
// Julian century.
const double innerElements[firstTheoryPlanet][12] = {
    {0.38709843, 0.00000000, 0.20563661, 0.00002123, 7.00559432, -0.00590158, 252.25166724,
     149472.67486623, 77.45771895, 0.15940013, 48.33961819, -0.12214182},
    {0.72332102, -0.00000026, 0.00676399, -0.00005107, 3.39777545, 0.00043494, 181.97970850,
     58517.81560260, 131.76755713, 0.05679648, 76.67261496, -0.27274174},
    {1.00000018, -0.00000003, 0.01673163, -0.00003661, -0.00054346, -0.01337178, 100.46691572,
     35999.37306329, 102.93005885, 0.31795260, -5.11260389, -0.24123856},
    {1.52371243, 0.00000097, 0.09336511, 0.00009149, 1.85181869, -0.00724757, -4.56813164,
     19140.29934243, -23.91744784, 0.45223625, 49.71320984, -0.26852431},
};

Vec3d innerFromElements(int planet, double jdTt) {
    const double t = (jdTt - 2451545.0) / 36525.0;
    const double* c = innerElements[planet];
    const double longPeri = c[8] + c[9] * t;
    const double node = c[10] + c[11] * t;
    KeplerElements k;
    k.epochJd = jdTt;
    k.a = c[0] + c[1] * t;
    k.e = c[2] + c[3] * t;
    k.i = c[4] + c[5] * t;
    k.node = node;
    k.peri = longPeri - node;
    k.m = c[6] + c[7] * t - longPeri;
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
        samples[k] = planet < firstTheoryPlanet
                         ? innerFromElements(planet, jd)
                         : ephemerisPosition(static_cast<EphemerisBody>(planet), jd);
    }
    return chunks.emplace(chunk, std::move(samples)).first->second;
}

// The weights of Lagrange's interpolation through equally spaced moments in the barycentric
// form: (-1)^k times the binomial coefficient (points - 1 over k).
struct Weights {
    double w[points];
    Weights() {
        double binomial = 1.0;
        for (int k = 0; k < points; ++k) {
            w[k] = (k % 2 ? -1.0 : 1.0) * binomial;
            binomial = binomial * (points - 1 - k) / (k + 1);
        }
    }
};

Vec3d interpolated(int planet, double jdTt) {
    static const Weights weights;
    const double x = (jdTt - 2451545.0) / gridSteps[planet];
    const int64_t first = static_cast<int64_t>(std::floor(x)) + 1 - points / 2;
    const int64_t chunk = floorDiv(first, chunkLength);
    const int64_t last = chunk * chunkLength + chunkLength - 1;
    const Chunk& a = chunkOf(planet, chunk);
    const Chunk& b = first + points - 1 > last ? chunkOf(planet, chunk + 1) : a;
    Vec3d sum(0, 0, 0);
    double total = 0.0;
    for (int k = 0; k < points; ++k) {
        const int64_t index = first + k;
        const Vec3d& place = index <= last ? a[static_cast<size_t>(index - chunk * chunkLength)]
                                           : b[static_cast<size_t>(index - last - 1)];
        const double offset = x - static_cast<double>(index);
        if (offset == 0.0)
            return place;
        const double weight = weights.w[k] / offset;
        sum += place * weight;
        total += weight;
    }
    return sum / total;
}

} // namespace

PlanetPlaces planetPlacesForPull(double jdTt) {
    PlanetPlaces places;
    std::lock_guard<std::mutex> hold(grid().lock);
    for (int planet = 0; planet < pullingPlanetCount; ++planet)
        places[planet] = interpolated(planet, jdTt);
    return places;
}
