// The new and full moons that may bring an eclipse, from the mean lunation and the main periodic
// terms of the Moon's and the Sun's motion (J. Meeus, Astronomical Algorithms, 2nd ed., chapters
// 49 and 54): moments within minutes of greatest eclipse, and a rough gamma to leave out the
// syzygies far from a node before the full theories are evaluated.
#pragma once

#include <vector>

struct EclipseCandidate {
    double jdTt;  // approximate moment of greatest eclipse (TT)
    double gamma; // approximate least distance of the shadow axis, Earth radii
    double u;     // approximate radius of the Moon's umbral cone in the fundamental plane
};

// New moons (solar) or full moons (lunar) between two moments (TT) near enough to a node of the
// Moon's orbit for an eclipse, with margin.
std::vector<EclipseCandidate> eclipseCandidates(double fromTt, double toTt, bool solar);

struct Event;

// The eclipses between two moments (TT): each candidate refined by `near`, which says whether
// there is an eclipse and fills it in; those whose greatest moment falls outside are left out.
std::vector<Event> eclipsesWithin(double fromTt, double toTt, bool solar,
                                  bool (*near)(double jdTt, Event& eclipse));
