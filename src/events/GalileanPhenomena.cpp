// Scanning the moons' lines of sight an hour apart and refining each contact.
#include "events/GalileanPhenomena.h"

#include "events/JupiterSystemView.h"
#include "events/Refine.h"

#include <algorithm>
#include <cmath>

namespace {

// Io, the fastest, takes two hours or more to cross Jupiter's disc or shadow, and crosses near
// the middle (its orbit lies in Jupiter's equator, which the Earth and the Sun see within 4
// degrees of edge-on), so an hour's scan sees Io's lines meet Jupiter at least once each time.
// The other moons may graze: a scan minimum close to the disc is refined to see whether it dips in.
constexpr double scanStep = 1.0 / 24.0;
constexpr double grazeMargin = 1.0; // equatorial radii outside the disc where a minimum is refined
constexpr double contactTolerance = 1e-5; // days, about a second
constexpr double chunkDays = 366.0;

// A line's distance outside Jupiter, below zero while a phenomenon lasts. A transit shows while
// the moon is against the lit disc, a shadow while it falls on the side turned to the Earth: near
// the terminator, where the phase hides up to a thousand kilometres of the disc, the phenomenon
// starts or ends there instead of at the limb.
struct Line {
    bool fromSun;
    double value(const MoonView& v) const {
        const MoonLine& l = fromSun ? v.fromSun : v.fromEarth;
        return l.nearSide ? std::fmax(l.miss - 1, -l.facing) : l.miss - 1;
    }
};

class Scan {
  public:
    Scan(const JupiterSystemView& view, EventKindSet kinds, double end, std::vector<Event>& found)
        : view(view), kinds(kinds), end(end), found(found) {}

    // One moon's line over the scan's samples: each sign change is a contact, each dip between
    // samples that reaches into the disc two.
    void lineOf(int moon, Line line, const std::vector<double>& times,
                const std::vector<double>& values) const {
        const TimeFunction f = [&](double t) { return line.value(view.view(moon, t)); };
        for (size_t i = 1; i < times.size(); ++i) {
            if ((values[i - 1] < 0) != (values[i] < 0)) {
                contact(moon, line,
                        findCrossing(f, times[i - 1], times[i], values[i - 1], values[i],
                                     contactTolerance));
                continue;
            }
            if (i + 1 >= times.size() ||
                !(values[i] >= 0 && values[i] < grazeMargin && values[i] <= values[i - 1] &&
                  values[i] <= values[i + 1]))
                continue;
            const double least = findMinimum(f, times[i - 1], times[i + 1], contactTolerance);
            const double depth = f(least);
            if (depth >= 0)
                continue;
            contact(moon, line,
                    findCrossing(f, times[i - 1], least, values[i - 1], depth, contactTolerance));
            contact(moon, line,
                    findCrossing(f, least, times[i + 1], depth, values[i + 1], contactTolerance));
        }
    }

  private:
    void contact(int moon, Line line, double t) const {
        if (t >= end)
            return;
        const MoonView v = view.view(moon, t);
        const MoonLine& seen = line.fromSun ? v.fromSun : v.fromEarth;
        EventKind kind;
        if (line.fromSun) {
            kind = seen.nearSide ? EventKind::moonShadowTransit : EventKind::moonEclipse;
            // An eclipse's start or end behind Jupiter cannot be seen.
            if (kind == EventKind::moonEclipse && v.fromEarth.miss < 1 && !v.fromEarth.nearSide)
                return;
        } else {
            kind = seen.nearSide ? EventKind::moonTransit : EventKind::moonOccultation;
            // Nor can an eclipsed moon's going behind Jupiter or coming out.
            if (kind == EventKind::moonOccultation && v.fromSun.miss < 1 && !v.fromSun.nearSide)
                return;
        }
        if (!(kinds & kindBit(kind)))
            return;
        // The line enters Jupiter when it is closing in on it.
        const double later = line.value(view.view(moon, t + 10 * contactTolerance));
        const double earlier = line.value(view.view(moon, t - 10 * contactTolerance));
        Event e;
        e.kind = kind;
        e.subtype = later < earlier ? "start" : "end";
        e.jdTt = t;
        e.bodies = view.moonName(moon);
        found.push_back(e);
    }

    const JupiterSystemView& view;
    EventKindSet kinds;
    double end;
    std::vector<Event>& found;
};

// One chunk of the span: the samples of every moon's two lines, then their contacts.
void scanChunk(const std::vector<GalileanMoonOrbit>& moons, double start, double end,
               EventKindSet kinds, std::vector<Event>& found) {
    const JupiterSystemView view(moons, start - scanStep, end + 2 * scanStep);
    std::vector<double> times;
    const size_t steps = static_cast<size_t>(std::ceil((end - start) / scanStep)) + 1;
    for (size_t i = 0; i <= steps; ++i)
        times.push_back(start + scanStep * static_cast<double>(i));
    const size_t count = moons.size();
    std::vector<std::vector<double>> earthValues(count), sunValues(count);
    // Moon by moon within each moment: the theory is evaluated once for the four.
    for (double t : times) {
        for (size_t m = 0; m < count; ++m) {
            const MoonView v = view.view(static_cast<int>(m), t);
            earthValues[m].push_back(Line{false}.value(v));
            sunValues[m].push_back(Line{true}.value(v));
        }
    }
    const Scan scan(view, kinds, end, found);
    for (size_t m = 0; m < count; ++m) {
        scan.lineOf(static_cast<int>(m), Line{false}, times, earthValues[m]);
        scan.lineOf(static_cast<int>(m), Line{true}, times, sunValues[m]);
    }
}

} // namespace

std::vector<Event> findGalileanPhenomena(const std::vector<GalileanMoonOrbit>& moons, double fromTt,
                                         double toTt, EventKindSet kinds) {
    std::vector<Event> found;
    if (moons.empty() || !(kinds & galileanPhenomenonKinds))
        return found;
    for (double start = fromTt; start < toTt; start += chunkDays)
        scanChunk(moons, start, std::fmin(start + chunkDays, toTt), kinds, found);
    found.erase(std::remove_if(found.begin(), found.end(),
                               [&](const Event& e) { return e.jdTt < fromTt || e.jdTt > toTt; }),
                found.end());
    std::sort(found.begin(), found.end(),
              [](const Event& a, const Event& b) { return a.jdTt < b.jdTt; });
    return found;
}
