// Runs the event finder for the command line and writes its CSV; for the Galilean moons'
// phenomena and the comets' perihelia it first loads the scene, without a window, for their orbits.
#include "app/EventsReport.h"

#include "app/Launch.h"
#include "app/WindowlessScene.h"
#include "base/AppContext.h"
#include "base/Log.h"
#include "events/EventCsv.h"
#include "events/EventFinder.h"
#include "events/GalileanPhenomena.h"
#include "map/GameMap.h"
#include "viewer/SceneEventSources.h"

using namespace irr;

namespace {

// Loads the scene's maps on the engine's null driver and takes the orbits from them; errors in
// the maps are logged as in a window's start.
EventSources sceneEventSources(const CommandLine& line) {
    chooseFolders(line);
    if (!openWindowlessScene()) {
        logMessage("ERROR: the engine could not be started without a window; the moons' "
                   "phenomena and the comets' perihelia are left out.");
        return EventSources();
    }
    const EventSources sources = eventSourcesOfMap(*appContext.map);
    closeWindowlessScene();
    return sources;
}

} // namespace

int printEvents(const CommandLine& line, FILE* out) {
    logToStandardError(true);
    setVerboseLog(line.verbose);
    const EventKindSet asked = line.hasEventKinds ? line.eventKinds : allEventKinds;
    const EventSources sources =
        (asked & sourcedEventKinds) ? sceneEventSources(line) : EventSources();
    if ((asked & galileanPhenomenonKinds) && sources.galileanMoons.size() < 4)
        logMessage("ERROR: the maps hold %d of Jupiter's four large moons; only their "
                   "phenomena are listed.",
                   static_cast<int>(sources.galileanMoons.size()));
    if ((asked & kindBit(EventKind::perihelion)) && sources.comets.empty())
        logMessage("ERROR: the maps hold no comets; no perihelia are listed.");
    writeEventsCsv(findEvents(line.eventsFromUt, line.eventsToUt, asked, sources), out);
    fflush(out);
    return 0;
}
