// Capturing and restoring views. Names are written with '_' for a space, so that a view text stays
// one part per word; either spelling is read back.
#include "viewer/ViewCapture.h"

#include "base/AppContext.h"
#include "base/Log.h"
#include "clock/SimClock.h"
#include "nav/BodyCatalog.h"
#include "nav/CameraRig.h"
#include "nav/NavCamera.h"
#include "nav/NavState.h"
#include "record/JpegComment.h"
#include "record/PngFile.h"
#include "viewer/RememberedViewState.h"

#include <cctype>
#include <fstream>
#include <iterator>

using namespace irr;

namespace {

std::string nameOf(int body) {
    if (body < 0 || body >= static_cast<int>(bodies().size()))
        return "";
    std::string name = bodies()[body].title.c_str();
    for (char& c : name)
        if (c == ' ')
            c = '_';
    return name;
}

int bodyOfName(const std::string& name) {
    int body = bodyNamed(name);
    if (body >= 0)
        return body;
    std::string spaced = name;
    for (char& c : spaced)
        if (c == '_')
            c = ' ';
    return bodyNamed(spaced);
}

// The body a name in the view text means; -1 (and a problem) for a name no body has.
int namedBody(const std::string& name, int column, const char* key,
              std::vector<ViewTextProblem>& problems) {
    if (name.empty())
        return -1;
    const int body = bodyOfName(name);
    if (body < 0)
        problems.push_back({column, std::string(key) + " \"" + name + "\" names no body"});
    return body;
}

bool endsWith(const std::string& text, const char* ending) {
    const std::string end(ending);
    if (text.size() <= end.size())
        return false;
    for (size_t i = 0; i < end.size(); ++i)
        if (tolower(static_cast<unsigned char>(text[text.size() - end.size() + i])) != end[i])
            return false;
    return true;
}

// The view text a picture file carries; false after an error line naming the file.
bool viewTextOfPicture(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
    std::string why = "cannot be opened";
    const bool found =
        file.is_open() &&
        (endsWith(path, ".png") ? findPngText(bytes, "orbivane-view", text, why)
                                : findJpegComment(bytes, "orbivane-view ", text, why));
    if (!found)
        logMessage("ERROR: View \"%s\" %s.", path.c_str(), why.c_str());
    return found;
}

void logProblems(const std::string& source, const std::vector<ViewTextProblem>& problems) {
    for (const ViewTextProblem& problem : problems)
        logMessage("ERROR: View %s, column %d: %s.", source.c_str(), problem.column,
                   problem.what.c_str());
}

} // namespace

ViewText capturedView() {
    ViewText view;
    view.jdUt = simulationClock().jdUt();
    view.rate = simulationClock().rate();
    const RememberedView shown = viewToRemember();
    view.trueLayout = shown.trueLayout;
    view.labels = shown.labels;
    view.orbits = shown.orbits;
    view.constellations = shown.constellations;
    view.fovDegrees = fieldOfViewDegrees();
    const CameraPose pose = currentCameraPose();
    view.camera = cameraRig.galaxyView            ? ViewCamera::galaxy
                  : pose.mode == PoseMode::ride   ? ViewCamera::ride
                  : pose.mode == PoseMode::follow ? ViewCamera::follow
                                                  : ViewCamera::free;
    (pose.mode == PoseMode::ride ? view.rideFrom : view.target) = nameOf(pose.body);
    view.rideAt = nameOf(pose.aimAt);
    view.position = pose.offset;
    view.look = pose.look;
    if (cameraRig.viewerCamera)
        view.up = toVec3d(cameraRig.viewerCamera->getUpVector());
    return view;
}

std::vector<ViewTextProblem> restoreView(const ViewText& view) {
    std::vector<ViewTextProblem> problems;
    simulationClock().setJdUt(view.jdUt);
    simulationClock().setRate(view.rate);
    RememberedView shown = viewToRemember();
    shown.trueLayout = view.trueLayout;
    shown.labels = view.labels;
    shown.orbits = view.orbits;
    shown.constellations = view.constellations;
    showRememberedView(shown);
    setFieldOfViewDegrees(view.fovDegrees);
    if ((view.camera == ViewCamera::galaxy) != cameraRig.galaxyView)
        toggleGalaxyView();
    if (view.camera == ViewCamera::galaxy)
        return problems;
    CameraPose pose;
    pose.offset = view.position;
    pose.look = view.look;
    if (view.camera == ViewCamera::ride) {
        pose.mode = PoseMode::ride;
        pose.body = namedBody(view.rideFrom, view.fromColumn, "from", problems);
        pose.aimAt = namedBody(view.rideAt, view.atColumn, "at", problems);
        if (pose.body < 0)
            return problems;
    } else {
        pose.mode = view.camera == ViewCamera::follow ? PoseMode::follow : PoseMode::free;
        pose.body = namedBody(view.target, view.targetColumn, "target", problems);
        if (pose.body < 0 && !view.target.empty())
            return problems;
    }
    setCameraPose(pose);
    return problems;
}

bool isViewPicturePath(const std::string& text) {
    return endsWith(text, ".png") || endsWith(text, ".jpg") || endsWith(text, ".jpeg");
}

bool restoreViewFrom(const std::string& textOrPicture) {
    std::string text = textOrPicture, source = "text";
    if (isViewPicturePath(textOrPicture)) {
        source = "\"" + textOrPicture + "\"";
        if (!viewTextOfPicture(textOrPicture, text))
            return false;
    }
    ViewText view = capturedView();
    std::vector<ViewTextProblem> problems;
    const bool read = parseViewText(text, view, problems);
    if (!read && !problems.empty() && problems[0].column == 1) {
        logProblems(source, problems);
        return false;
    }
    const std::vector<ViewTextProblem> more = restoreView(view);
    problems.insert(problems.end(), more.begin(), more.end());
    logProblems(source, problems);
    return true;
}

void copyViewToClipboard() {
    const std::string text = formatViewText(capturedView());
    // The NULL renderer's clipboard crashes; it has no window to copy from anyway.
    if (appContext.driver && appContext.driver->getDriverType() != video::EDT_NULL &&
        appContext.device->getOSOperator())
        appContext.device->getOSOperator()->copyToClipboard(text.c_str());
    logMessage("View: %s", text.c_str());
    showHint(L"View copied: Ctrl+V in Orbivane or --view TEXT puts it back");
}

void pasteViewFromClipboard() {
    if (!appContext.driver || appContext.driver->getDriverType() == video::EDT_NULL ||
        !appContext.device->getOSOperator())
        return;
    const c8* pasted = appContext.device->getOSOperator()->getTextFromClipboard();
    std::string text = pasted ? pasted : "";
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    showHint(restoreViewFrom(text) ? L"View put back from the clipboard"
                                   : L"The clipboard holds no view text (see the log)");
}
