// Command-line choices applied to the running viewer.
#include "viewer/StartupChoices.h"
#include "nav/CameraRig.h"
#include "nav/NavCamera.h"
#include "nav/NavState.h"
#include "nav/SkyObjects.h"
#include "nav/StarFind.h"

#include "base/AppContext.h"
#include "base/Log.h"
#include "clock/SimClock.h"
#include "map/MapDescriptions.h"
#include "map/ObjectLookup.h"
#include "viewer/DateReadout.h"
#include "viewer/FrameCapture.h"
#include "viewer/Screenshot.h"
#include "viewer/ViewerState.h"

#include <cstdio>
#include <strings.h>

using namespace irr;

namespace {

std::string pictureFile;
bool pictureWritten = false;

bool resolveTitle(const char* option, const std::string& title, s32& position) {
    if (title.empty())
        return true;
    position = listedPositionOfTitle(title);
    if (position > 0)
        return true;
    fprintf(stderr, "orbivane: %s \"%s\" names no body; the titles are:", option, title.c_str());
    for (s32 n = 1; const MapDescription* item = listedDescription(n); ++n)
        fprintf(stderr, "%s %s", n == 1 ? "" : ",", item->title.c_str());
    fprintf(stderr, "\n");
    return false;
}

} // namespace

int listedPositionOfTitle(const std::string& title) {
    for (s32 n = 1; const MapDescription* item = listedDescription(n); ++n)
        if (strcasecmp(item->title.c_str(), title.c_str()) == 0)
            return n;
    return 0;
}

namespace {

enum class SkyLook { turned, notSky, refused };

// --look-at naming a star or a deep-sky object rather than a body: the camera turns to it where
// it stands, the way Go to does; refused (after saying why) with --look-from.
SkyLook lookAtSky(const std::string& lookAt, bool riding) {
    const core::stringw query(latinDesignation(lookAt).c_str());
    std::vector<FindNames> names;
    const std::vector<NamedThing> found = rankNamedThings(query, skyCatalogues(), &names);
    SkyTarget target;
    if (found.empty() || !skyTargetOf(found.front(), names.front(), target))
        return SkyLook::notSky;
    if (riding) {
        fprintf(stderr,
                "orbivane: --look-at \"%s\" is not a body: a star or deep-sky object is "
                "looked at from the start-up view, without --look-from\n",
                lookAt.c_str());
        return SkyLook::refused;
    }
    lookAtSkyThing(found.front(), target);
    return SkyLook::turned;
}

} // namespace

bool chooseCameraTitles(const std::string& lookFrom, const std::string& lookAt) {
    s32 from = 0, at = 0;
    if (!resolveTitle("--look-from", lookFrom, from))
        return false;
    if (!lookAt.empty() && listedPositionOfTitle(lookAt) <= 0 && skyCatalogues().stars) {
        const SkyLook sky = lookAtSky(lookAt, !lookFrom.empty());
        if (sky != SkyLook::notSky)
            return sky == SkyLook::turned;
    }
    if (!resolveTitle("--look-at", lookAt, at))
        return false;
    setRideChoices(from, at);
    return true;
}

void requestStartupPicture(const std::string& file) {
    pictureFile = file;
    pictureWritten = false;
}

void takeStartupPictureWhenReady() {
    // The start-up view is complete once the fade-in has run and the fader is hidden.
    if (pictureFile.empty() || !viewerState.fadeInStarted ||
        (viewerState.fader && viewerState.fader->isVisible()))
        return;
    video::IImage* image = captureDrawnFrame(appContext.driver);
    pictureWritten = image && writeScreenshotImage(appContext, image, pictureFile.c_str());
    if (image)
        image->drop();
    if (pictureWritten) {
        logMessage("Picture \"%s\" written, showing %s.", pictureFile.c_str(),
                   formatSimulatedDate(simulationClock().jdUt()).c_str());
    } else {
        logMessage("ERROR: The picture \"%s\" could not be written.", pictureFile.c_str());
        remove(pictureFile.c_str());
    }
    pictureFile.clear();
    appContext.device->closeDevice();
}

bool startupPictureWritten() {
    return pictureWritten;
}
