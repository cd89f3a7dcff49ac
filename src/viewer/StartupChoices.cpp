// Command-line choices applied to the running viewer.
#include "viewer/StartupChoices.h"
#include "nav/CameraRig.h"

#include "base/AppContext.h"
#include "base/Log.h"
#include "clock/SimClock.h"
#include "map/MapDescriptions.h"
#include "map/ObjectLookup.h"
#include "viewer/DateReadout.h"
#include "viewer/FrameCapture.h"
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

bool chooseCameraTitles(const std::string& lookFrom, const std::string& lookAt) {
    s32 from = 0, at = 0;
    if (!resolveTitle("--look-from", lookFrom, from) || !resolveTitle("--look-at", lookAt, at))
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
    pictureWritten = image && appContext.driver->writeImageToFile(image, pictureFile.c_str(),
                                                                  appContext.screenshotQuality);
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
