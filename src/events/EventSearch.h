// The events around a moment, found a slice at a time so that a window stays responsive while it
// searches: the filters a user chooses from (each a set of kinds with the span worth listing for
// it), and the search itself.
//
// Invariants: the events found so far are in time order without repeats and lie inside the
// span; the slices cover the span once, the part after the moment first (what comes next is
// what a user is after), then the part before it going back; done() once every slice is searched.
#pragma once

#include "events/Event.h"
#include "events/EventSources.h"

#include <vector>

struct EventFilter {
    const char* name; // as the window's list of filters shows it
    EventKindSet kinds;
    double daysBefore; // the span listed around the moment
    double daysAfter;
    double sliceDays; // searched in one step: a few milliseconds' work
};

// The filters, the first one the window's default.
const EventFilter* eventFilters();
int eventFilterCount();

class EventSearch {
  public:
    // Starts afresh around a moment in universal time (Julian date); the span is kept inside the
    // clock's range. The moons' phenomena and the comets' perihelia come from `sources`.
    void start(double aroundUt, const EventFilter& filter, const EventSources& sources = {});
    // Searches the next slice; false once the search is done (or was never started).
    bool step();
    bool done() const { return nextAfter_ >= toUt_ && nextBefore_ <= fromUt_; }

    const std::vector<Event>& events() const { return events_; }
    double aroundUt() const { return aroundUt_; }
    double fromUt() const { return fromUt_; }
    double toUt() const { return toUt_; }
    // The part of the span searched so far, 0 to 1.
    double progress() const;

  private:
    void add(const std::vector<Event>& found);

    EventKindSet kinds_ = 0;
    EventSources sources_;
    double sliceDays_ = 1.0;
    double aroundUt_ = 0.0, fromUt_ = 0.0, toUt_ = 0.0;
    double nextAfter_ = 0.0;  // the forward slices have reached here
    double nextBefore_ = 0.0; // the backward slices have reached back to here
    std::vector<Event> events_;
};
