// The screenshot command. The capture waits for the end of the frame so that the picture holds
// the scene and the panels, and the report box opens only afterwards, never in the picture.
#include "viewer/Screenshot.h"

#include "base/Log.h"
#include "base/UserFolders.h"
#include "record/JpegComment.h"
#include "record/PngFile.h"
#include "viewer/FrameCapture.h"
#include "viewer/MessageBox.h"
#include "viewer/ScreenshotFile.h"
#include "viewer/StartupChoices.h"
#include "viewer/ViewCapture.h"
#include "viewer/Viewer.h"
#include "viewer/ViewerState.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>

using namespace irr;

void requestScreenshot() {
    viewerState.screenshotPending = true;
}

namespace {

bool isPngName(const core::stringc& fileName) {
    core::stringc low = fileName;
    low.make_lower();
    return low.size() > 4 && low.subString(low.size() - 4, 4) == ".png";
}

// A PNG carries the view it shows, which --view PICTURE puts back.
bool writePngWithView(video::IImage* image, const core::stringc& fileName) {
    const core::dimension2d<u32> size = image->getDimension();
    std::string why;
    const bool written = writeRgbPng(
        fileName.c_str(), static_cast<const std::uint8_t*>(image->lock()),
        static_cast<int>(size.Width), static_cast<int>(size.Height),
        static_cast<int>(image->getPitch()),
        {{"orbivane-view", formatViewText(capturedView())}, {"Software", "Orbivane"}}, why);
    image->unlock();
    if (!written)
        logMessage("ERROR: Picture \"%s\" %s.", fileName.c_str(), why.c_str());
    return written;
}

bool isJpegName(const core::stringc& fileName) {
    core::stringc low = fileName;
    low.make_lower();
    return (low.size() > 4 && low.subString(low.size() - 4, 4) == ".jpg") ||
           (low.size() > 5 && low.subString(low.size() - 5, 5) == ".jpeg");
}

// A JPEG carries the view it shows in a comment segment; without it the picture stays as it is.
void addViewToJpeg(const core::stringc& fileName) {
    std::vector<std::uint8_t> bytes;
    {
        std::ifstream in(fileName.c_str(), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::string why;
    if (!addJpegComment(bytes, formatViewText(capturedView()), why)) {
        logMessage("ERROR: Picture \"%s\" %s: its view is not added.", fileName.c_str(),
                   why.c_str());
        return;
    }
    const std::string temporary = std::string(fileName.c_str()) + ".part";
    std::ofstream out(temporary, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out || rename(temporary.c_str(), fileName.c_str()) != 0) {
        remove(temporary.c_str());
        logMessage("ERROR: Picture \"%s\": its view could not be added.", fileName.c_str());
    }
}

} // namespace

bool writeScreenshotImage(AppContext& context, video::IImage* image,
                          const core::stringc& fileName) {
    if (!image) {
        logMessage("ERROR: No picture of the screen for \"%s\": the renderer gives none.",
                   fileName.c_str());
        return false;
    }
    bool written =
        isPngName(fileName) && image->getColorFormat() == video::ECF_R8G8B8
            ? writePngWithView(image, fileName)
            : context.driver->writeImageToFile(image, fileName, context.screenshotQuality);
    if (!written)
        logMessage("ERROR: Screenshot \"%s\" could not be written.", fileName.c_str());
    else if (isJpegName(fileName))
        addViewToJpeg(fileName);
    return written;
}

namespace {

// The folder the Screenshot command writes to, created when missing; false after an error line.
bool prepareFolder(AppContext& context, std::string& folder) {
    folder = screenshotFolderInUse();
    if (folder.empty())
        folder = context.fileSystem->getWorkingDirectory().c_str();
    std::string why;
    if (makeFolders(folder, why))
        return true;
    logMessage("ERROR: Screenshot folder: %s", why.c_str());
    return false;
}

} // namespace

bool saveScreenshot(AppContext& context, core::stringc& fileName) {
    std::string folder;
    bool ready = prepareFolder(context, folder);
    std::wstring readout = viewerState.dateText ? viewerState.dateText->getText() : L"";
    std::string stem = screenshotStem(readout, std::time(nullptr));
    bool created = false;
    std::string why;
    std::string name = ready ? claimScreenshotFile(folder, stem, ".jpg", created, why)
                             : folder + "/" + stem + ".jpg";
    fileName = name.c_str();
    if (!created) {
        if (ready)
            logMessage("ERROR: Screenshot \"%s\" could not be written: %s", name.c_str(),
                       why.c_str());
        return false;
    }
    video::IImage* image = captureDrawnFrame(context.driver);
    bool written = writeScreenshotImage(context, image, fileName);
    if (image)
        image->drop();
    // No empty file is left behind for a picture that was not written.
    if (!written)
        remove(name.c_str());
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
    takeStartupPictureWhenReady();
    if (!viewerState.screenshotPending)
        return;
    viewerState.screenshotPending = false;
    core::stringc fileName;
    bool saved = saveScreenshot(appContext, fileName);
    showMessageBox(L"Screenshot", screenshotReport(saved, fileName).c_str());
}
