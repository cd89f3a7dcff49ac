// updateFrame: what changes on screen from one frame to the next.
#include "viewer/FrameUpdate.h"
#include "clock/Frames.h"
#include "nav/CameraRig.h"

#include "base/AppContext.h"
#include "clock/ClockControls.h"
#include "clock/SimClock.h"
#include "light/BodyLighting.h"
#include "map/GameMap.h"
#include "map/GameObject.h"
#include "map/ObjectLookup.h"
#include "motion/WorldLayout.h"
#include "nav/LightObserver.h"
#include "nav/Navigation.h"
#include "nav/WorldFrame.h"
#include "viewer/DateReadout.h"
#include "viewer/DistanceReadout.h"
#include "viewer/EventsWindow.h"
#include "viewer/FactsPanel.h"
#include "viewer/SystemInfoText.h"
#include "viewer/TimePanel.h"
#include "viewer/TourRun.h"
#include "viewer/Viewer.h"
#include "viewer/ViewerPanels.h"
#include "viewer/ViewerState.h"
#include "viewer/WindowLayout.h"

using namespace irr;

namespace {

// Fades take one real second: the engine timer runs in real milliseconds.
constexpr u32 fadeDuration = 1000;

bool recordingFrames = false;

void setNarrowText(gui::IGUIStaticText* text, const core::stringc& value) {
    if (text)
        text->setText(widenText(value).c_str());
}

void setEmissive(GameObject* object, video::SColor color) {
    if (object && object->node && object->node->getMaterialCount() > 0)
        object->node->getMaterial(0).EmissiveColor = color;
}

} // namespace

bool runFades() {
    if (!viewerState.fader)
        return true;
    if (!viewerState.fadeInStarted) {
        if (!viewerState.fader->isReady())
            return true;
        viewerState.fader->fadeIn(fadeDuration);
        viewerState.fadeInStarted = true;
    }
    if (viewerState.fader->isVisible() && viewerState.fader->isReady()) {
        if (viewerState.exitRequested)
            return false;
        viewerState.fader->setVisible(false);
    }
    return true;
}

void updateReadouts() {
    if (cameraRig.galaxyView) {
        setNarrowText(viewerState.dateText, "225M-250M years / cycle");
        setNarrowText(viewerState.distanceText, "175000 light-years");
    } else {
        setNarrowText(viewerState.dateText, formatSimulatedDate(simulationClock().jdUt()));
        // Without the Sun the scale has no origin: the read-out keeps its last text.
        GameObject* sun = findObjectOnce("Sun_Volume");
        if (sun && sun->node && cameraRig.viewerCamera) {
            const double d = toVec3d(cameraRig.viewerCamera->getAbsolutePosition())
                                 .getDistanceFrom(toVec3d(sun->node->getAbsolutePosition()));
            const double share = worldLayout().trueShare;
            setNarrowText(viewerState.distanceText,
                          share >= 1.0
                              ? formatTrueDistance(d * kmPerTrueUnit / kmPerAu)
                              : formatDistance(static_cast<f32>(d / distanceFactor(share))));
        }
    }
    if (viewerState.fieldText)
        viewerState.fieldText->setText(formatFieldOfView(fieldOfViewDegrees()).c_str());
    if (viewerState.sysInfoText)
        viewerState.sysInfoText->setText(formatSystemInformation(querySystemFigures()).c_str());
}

void updateHoverHighlight() {
    // Map files' emissive colours on material 0 last only until the first frame, as they always
    // did; the hovered body is marked by the navigation's outline, its lighting left alone.
    GameMap* map = appContext.map;
    const s32 count = map ? map->getObjectCount() : 0;
    for (s32 i = 0; i < count; ++i)
        setEmissive(map->getObject(i), video::SColor(0, 0, 0, 0));
    updateNavigation(viewerState.dialogOpen || recordingFrames);
}

void setRecordingFrames(bool on) {
    recordingFrames = on;
}

bool updateFrame() {
    if (!recordingFrames)
        clockControls().advanceToRealTime(appContext.timer->getRealTime());
    updateTour();
    if (!runFades())
        return false;
    placeLightObserver(cameraRig.viewerCamera);
    prepareWorldFrame(cameraRig.viewerCamera);
    fitPanelsToWindow();
    updateReadouts();
    updateTimePanel();
    showSwitches();
    updateHoverHighlight();
    updateEventsWindow();
    updateFactsPanel();
    updateBodyLighting(simulationClock().jdTt());
    return true;
}
