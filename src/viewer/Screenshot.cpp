// The screenshot command. The capture waits for the end of the frame so that the picture holds
// the scene and the panels, and the report box opens only afterwards, never in the picture.
#include "viewer/Screenshot.h"

#include "objects/RandomDraw.h"
#include "shell/Log.h"
#include "viewer/FrameCapture.h"
#include "viewer/MessageBox.h"
#include "viewer/Viewer.h"
#include "viewer/ViewerState.h"

using namespace irr;

void requestScreenshot() {
    screenshotPending = true;
}

core::stringc makeScreenshotName(const core::stringc& directory, u32 realTime, int randomDraw) {
    core::stringc name = directory;
    if (name.empty() || name[name.size() - 1] != '/')
        name += "/";
    name += core::stringc(realTime);
    name += "-";
    name += core::stringc(randomDraw % 9000 + 1000);
    name += ".jpg";
    return name;
}

bool writeScreenshotImage(AppContext& context, video::IImage* image,
                          const core::stringc& fileName) {
    if (!image) {
        logMessage("ERROR: No picture of the screen for \"%s\": the renderer gives none.",
                   fileName.c_str());
        return false;
    }
    bool written = context.driver->writeImageToFile(image, fileName, context.screenshotQuality);
    if (!written)
        logMessage("ERROR: Screenshot \"%s\" could not be written.", fileName.c_str());
    return written;
}

bool saveScreenshot(AppContext& context, core::stringc& fileName) {
    fileName = makeScreenshotName(context.fileSystem->getWorkingDirectory(),
                                  context.timer->getRealTime(), drawRandom());
    video::IImage* image = captureDrawnFrame(context.driver);
    bool written = writeScreenshotImage(context, image, fileName);
    if (image)
        image->drop();
    return written;
}

core::stringw screenshotReport(bool saved, const core::stringc& fileName) {
    core::stringw text =
        saved ? L"Screenshot successfuly saved to\n" : L"Error saving screenshot to\n";
    for (u32 i = 0; i < fileName.size(); ++i)
        text.append(static_cast<wchar_t>(static_cast<unsigned char>(fileName[i])));
    return text;
}

void finishFrame() {
    if (!screenshotPending)
        return;
    screenshotPending = false;
    core::stringc fileName;
    bool saved = saveScreenshot(appContext, fileName);
    showMessageBox(L"Screenshot", screenshotReport(saved, fileName).c_str());
}
