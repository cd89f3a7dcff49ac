// Runs the event finder for the command line and writes its CSV.
#include "shell/EventsReport.h"

#include "events/EventCsv.h"
#include "events/EventFinder.h"
#include "shell/Log.h"

int printEvents(const CommandLine& line, FILE* out) {
    logToStandardError(true);
    const EventKindSet asked = line.hasEventKinds ? line.eventKinds : allEventKinds;
    for (int i = 0; i < eventKindCount; ++i) {
        const EventKind kind = static_cast<EventKind>(i);
        // Only a kind named on purpose deserves the note; the default list is simply shorter.
        if (line.hasEventKinds && (asked & kindBit(kind)) && !(computedEventKinds & kindBit(kind)))
            logMessage("Note: %s events are not computed yet; none are listed.",
                       eventKindName(kind));
    }
    writeEventsCsv(findEvents(line.eventsFromUt, line.eventsToUt, asked & computedEventKinds), out);
    fflush(out);
    return 0;
}
