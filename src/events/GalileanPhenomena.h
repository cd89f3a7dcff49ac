// The Galilean moons' phenomena seen from the Earth: transits, shadow transits, eclipses and
// occultations, a row at the start and at the end of each.
#pragma once

#include "events/Event.h"
#include "events/EventSources.h"

#include <vector>

// The starts and ends of the kinds asked for between two moments (TT), in time order. A moment
// that cannot be seen is left out, as the published tables leave it out: an eclipse's start or
// end while the moon is behind Jupiter, an occultation's while the moon is in Jupiter's shadow.
std::vector<Event> findGalileanPhenomena(const std::vector<GalileanMoonOrbit>& moons, double fromTt,
                                         double toTt, EventKindSet kinds);

constexpr EventKindSet galileanPhenomenonKinds =
    kindBit(EventKind::moonTransit) | kindBit(EventKind::moonShadowTransit) |
    kindBit(EventKind::moonEclipse) | kindBit(EventKind::moonOccultation);
