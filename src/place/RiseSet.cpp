// Rise, transit and set: the day sampled every ten minutes, each change of sign then halved to
// a fifth of a second.
#include "place/RiseSet.h"

#include "clock/LocalTime.h"

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

constexpr double sampleDays = 10.0 / 1440.0;
constexpr double precisionDays = 0.2 / 86400.0;
constexpr double none = std::numeric_limits<double>::quiet_NaN();

// Each sample of the day gives both the height above the horizon and the hour angle, so that the
// day's ephemerides are evaluated once for the three events.
struct Sample {
    double t, height, hourAngle;
};

// The first step where a value goes from below zero to zero or above (a step of `maxJump` or
// more, an hour angle wrapping round, is no crossing), halved down with f to the precision.
double firstRise(const std::vector<Sample>& samples, double Sample::*value, double maxJump,
                 const std::function<double(double)>& f) {
    for (size_t i = 1; i < samples.size(); ++i) {
        const double before = samples[i - 1].*value, after = samples[i].*value;
        if (!(before < 0.0 && after >= 0.0 && after - before < maxJump))
            continue;
        double low = samples[i - 1].t, high = samples[i].t;
        while (high - low > precisionDays) {
            const double mid = 0.5 * (low + high);
            (f(mid) < 0.0 ? low : high) = mid;
        }
        return 0.5 * (low + high);
    }
    return none;
}

// The day's samples, ten minutes apart, the last at dayEnd.
std::vector<Sample> sampleDay(double dayStart, double dayEnd,
                              const std::function<Sample(double)>& sample) {
    std::vector<Sample> samples;
    for (double t = dayStart;; t = std::fmin(t + sampleDays, dayEnd)) {
        samples.push_back(sample(t));
        if (t >= dayEnd)
            break;
    }
    return samples;
}

double wrap180(double degrees) {
    return degrees - 360.0 * std::floor((degrees + 180.0) / 360.0);
}

} // namespace

DayEvents dayEventsOf(const SkyBody& body, const Place& place, double dayStart, double dayEnd,
                      const Air& air) {
    // Above the horizon by the upper limb, refraction included, is above this geometric height
    // of the centre.
    const auto sample = [&](double t) {
        const SkyPlace sky = skyPlaceOf(body, place, t, air);
        return Sample{t, sky.altitudeDeg - unrefracted(-sky.semidiameterDeg, air),
                      wrap180(localSiderealDegrees(place, t) - sky.geocentricRaDeg)};
    };
    std::vector<Sample> samples = sampleDay(dayStart, dayEnd, sample);
    DayEvents events;
    events.rise =
        firstRise(samples, &Sample::height, 180.0, [&](double t) { return sample(t).height; });
    for (Sample& s : samples)
        s.height = -s.height;
    events.set =
        firstRise(samples, &Sample::height, 180.0, [&](double t) { return -sample(t).height; });
    events.transit =
        firstRise(samples, &Sample::hourAngle, 90.0, [&](double t) { return sample(t).hourAngle; });
    return events;
}

Twilights twilightsOf(const Place& place, double dayStart, double dayEnd) {
    const SkyBody& sun = skyBody(0);
    const auto altitude = [&](double t) { return skyPlaceOf(sun, place, t).altitudeDeg; };
    const std::vector<Sample> samples = sampleDay(dayStart, dayEnd, [&](double t) {
        return Sample{t, altitude(t), 0.0};
    });
    Twilights twilights;
    for (int i = 0; i < 3; ++i) {
        const double depth = twilightDepthsDeg[i];
        std::vector<Sample> above = samples, below = samples;
        for (size_t j = 0; j < samples.size(); ++j) {
            above[j].height = samples[j].height + depth;
            below[j].height = -above[j].height;
        }
        twilights.dawn[i] =
            firstRise(above, &Sample::height, 180.0, [&](double t) { return altitude(t) + depth; });
        twilights.dusk[i] = firstRise(below, &Sample::height, 180.0,
                                      [&](double t) { return -altitude(t) - depth; });
    }
    return twilights;
}

void localDayOf(double jdUt, double& dayStart, double& dayEnd) {
    const double local = jdUt + localOffsetSeconds(jdUt) / 86400.0;
    const double midnight = std::floor(local - 0.5) + 0.5;
    dayStart = universalFromLocal(midnight);
    dayEnd = universalFromLocal(midnight + 1.0);
}
