// Perihelia from the mean anomaly: on a Keplerian orbit the comet passes perihelion where the
// mean anomaly is a whole number of turns, so the moments follow from the elements exactly and
// need no search.
#include "events/CometPerihelia.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The passages of one set from `from` to `to` (TT).
void passages(const CometOrbit& comet, const KeplerElements& k, double from, double to,
              std::vector<Event>& found) {
    if (!(k.n > 0.0) || !(k.e >= 0.0 && k.e < 1.0) || !(from <= to))
        return;
    const double period = 360.0 / k.n;
    const double first = k.epochJd - k.m / k.n; // a perihelion of this set
    for (double turn = std::ceil((from - first) / period); first + turn * period <= to; ++turn) {
        Event e;
        e.kind = EventKind::perihelion;
        e.jdTt = first + turn * period;
        e.bodies = comet.name;
        found.push_back(e);
    }
}

} // namespace

std::vector<Event> findPerihelia(const std::vector<CometOrbit>& comets, double fromTt,
                                 double toTt) {
    std::vector<Event> found;
    const double unbounded = std::numeric_limits<double>::infinity();
    for (const CometOrbit& comet : comets) {
        std::vector<KeplerElements> sets = comet.sets;
        std::sort(sets.begin(), sets.end(), [](const KeplerElements& a, const KeplerElements& b) {
            return a.epochJd < b.epochJd;
        });
        for (size_t i = 0; i < sets.size(); ++i) {
            // The years where this set's epoch is the nearest: halfway to its neighbours'.
            const double from = i == 0 ? -unbounded : 0.5 * (sets[i - 1].epochJd + sets[i].epochJd);
            const double to =
                i + 1 == sets.size() ? unbounded : 0.5 * (sets[i].epochJd + sets[i + 1].epochJd);
            passages(comet, sets[i], std::fmax(from, fromTt), std::fmin(to, toTt), found);
        }
    }
    std::sort(found.begin(), found.end(),
              [](const Event& a, const Event& b) { return a.jdTt < b.jdTt; });
    return found;
}
