// The watching plan of an event carried out on the clock, the camera and the caption.
#include "viewer/EventWatch.h"

#include "base/Log.h"
#include "clock/ClockControls.h"
#include "events/EventFinder.h"
#include "events/EventViewing.h"
#include "events/SkyFacts.h"
#include "map/GameObject.h"
#include "map/ObjectLookup.h"
#include "nav/BodyCatalog.h"
#include "nav/CameraRig.h"
#include "nav/NavCamera.h"
#include "nav/NavState.h"
#include "nav/WorldFrame.h"
#include "viewer/CentralLineMark.h"
#include "viewer/DateReadout.h"
#include "viewer/EclipseCaption.h"
#include "viewer/StartupChoices.h"
#include "viewer/TruePlaces.h"

#include <cwchar>

using namespace irr;

namespace {

// As long as the event takes to pass on screen, and a little more.
constexpr u32 captionMilliseconds = 40000;
// Nearer the Sun than this in the sky a planet is lost in its glare.
constexpr double glareDegrees = 15.0;

// What the telescope on the Earth looks at, when it stands in the Sun's glare at the event:
// "; Saturn stands 3 degrees from the Sun and cannot be seen".
core::stringw glareNote(const WatchPlan& plan, double jdTt) {
    const int earth = bodyNamed("Earth"), body = bodyNamed(plan.facing);
    if (plan.viewpoint != Viewpoint::ride || plan.body != "Earth" || body < 0 || earth < 0 ||
        plan.facing == "Sun" || plan.facing == "Moon")
        return L"";
    const SkyFacts facts = skyFactsOf(trueHeliocentricAu(bodies()[body].object->node, jdTt),
                                      trueHeliocentricAu(bodies()[earth].object->node, jdTt), 0.0);
    if (!(facts.elongationDegrees < glareDegrees))
        return L"";
    wchar_t text[128];
    swprintf(text, 128, L"; %s stands %.0f degrees from the Sun and cannot be seen",
             plan.facing.c_str(), facts.elongationDegrees);
    return text;
}

bool bodyMissing(const std::string& name) {
    if (name.empty() || bodyNamed(name) >= 0)
        return false;
    showHint((core::stringw(L"This map has no ") + widenText(name.c_str()) + L" to watch it from")
                 .c_str());
    logMessage("ERROR: Event not shown: the map has no body named \"%s\".", name.c_str());
    return true;
}

void takeViewpoint(const WatchPlan& plan) {
    const int body = bodyNamed(plan.body);
    if (plan.viewpoint == Viewpoint::ride) {
        cancelFlight();
        leaveMouseLook();
        nav.selected = bodyNamed(plan.facing);
        setRideChoices(listedPositionOfTitle(bodies()[body].title.c_str()),
                       listedPositionOfTitle(bodies()[bodyNamed(plan.facing)].title.c_str()));
        if (plan.fieldDegrees > 0.0) {
            chooseTrueLayout(true, true);
            setFieldOfViewDegrees(plan.fieldDegrees);
        }
        return;
    }
    nav.selected = body;
    if (plan.facing.empty())
        goToBody(body);
    else
        goToBodyFacing(body, bodyNamed(plan.facing), plan.asideDegrees);
}

} // namespace

core::stringw eventMomentText(const Event& event) {
    const core::stringc shown = formatSimulatedDate(universalOfTerrestrial(event.jdTt));
    // Seconds would claim more than the list needs.
    return widenText(shown.subString(0, shown.size() - 3));
}

bool watchEvent(const Event& event) {
    const WatchPlan plan = watchPlanOf(event);
    if (bodyMissing(plan.body) || bodyMissing(plan.facing))
        return false;
    const double startUt = universalOfTerrestrial(plan.startTt);
    clockControls().runForwardsFrom(startUt, plan.rate);
    takeViewpoint(plan);
    markCentralLine(event.kind == EventKind::solarEclipse ? centralLineOf(event.jdTt, 121)
                                                          : std::vector<GroundSpot>(),
                    event.jdTt);
    const std::string description = describeEvent(event);
    const core::stringw caption = widenText(description.c_str()) + L", at " +
                                  eventMomentText(event) + L" local time" +
                                  eclipseCircumstancesText(event) + glareNote(plan, event.jdTt);
    showCaption(caption.c_str(), captionMilliseconds);
    logMessage("Watching: %s; the clock set to %s at %g seconds per second.", description.c_str(),
               formatSimulatedDate(startUt).c_str(), plan.rate);
    return true;
}
