// The tour in the viewer: the player's actions on the clock, the camera and the command table,
// and the caption's two texts (the shadow under the letters).
#include "viewer/TourRun.h"

#include "base/AppContext.h"
#include "base/Log.h"
#include "clock/SimClock.h"
#include "nav/BodyCatalog.h"
#include "nav/NavCamera.h"
#include "nav/NavState.h"
#include "record/TourPlayer.h"
#include "viewer/Commands.h"
#include "viewer/ElementIds.h"
#include "viewer/ViewCapture.h"

#include <fstream>
#include <memory>
#include <vector>

using namespace irr;

namespace {

struct TourRun {
    std::unique_ptr<TourPlayer> player;
    std::string file;
    u32 lastMs = 0;
    double heldRate = 0.0;    // the clock's rate while the tour is paused
    double tourTime = 0.0;    // seconds played
    double captionUntil = -1; // tour time the caption goes at; -1: at the next caption
    bool drawnOnce = false;   // the scene was drawn since the tour started
};

TourRun run;

// Larger than every tour: a file past it is not a tour.
constexpr std::streamsize largestTourFile = 16 * 1024 * 1024;

// The caption's text of that id, made when there is none yet; looked up each time, since a new
// start-up (another renderer) builds the interface again.
gui::IGUIElement* captionText(s32 id, video::SColor colour) {
    gui::IGUIEnvironment* gui = appContext.guienv;
    if (gui::IGUIElement* made = gui->getRootGUIElement()->getElementFromId(id, false))
        return made;
    gui::IGUIStaticText* text =
        gui->addStaticText(L"", core::rect<s32>(0, 0, 1, 1), false, true, nullptr, id, false);
    if (gui::IGUIFont* font = gui->getFont("media_fonts/Caption_28px.xml"))
        text->setOverrideFont(font);
    text->setOverrideColor(colour);
    text->setTextAlignment(gui::EGUIA_CENTER, gui::EGUIA_LOWERRIGHT);
    return text;
}

// The caption in the lower third, clear of the read-outs at the bottom; the shadow 2 pixels
// below and to the right.
void showTourCaption(const std::string& text, double seconds) {
    const core::dimension2d<u32> screen = appContext.driver->getScreenSize();
    const s32 w = static_cast<s32>(screen.Width), h = static_cast<s32>(screen.Height);
    const core::rect<s32> area(w / 10, h / 2, w - w / 10, h - 90);
    const core::stringw wide(text.c_str());
    // The shadow first, so that the letters are drawn over it.
    gui::IGUIElement* shadow = captionText(idTourShadow, video::SColor(255, 0, 0, 0));
    gui::IGUIElement* caption = captionText(idTourCaption, video::SColor(255, 255, 255, 255));
    shadow->setRelativePosition(area + core::position2d<s32>(2, 2));
    caption->setRelativePosition(area);
    for (gui::IGUIElement* part : {shadow, caption}) {
        part->setText(wide.c_str());
        part->setVisible(!text.empty());
    }
    run.captionUntil = seconds > 0.0 ? run.tourTime + seconds : -1.0;
}

void goToNamed(const std::string& name) {
    const int body = bodyNamed(name);
    if (body < 0) {
        logMessage("ERROR: Tour \"%s\": no body is named \"%s\".", run.file.c_str(), name.c_str());
        return;
    }
    // Not selected: the selected body's facts would stand under the captions.
    goToBody(body);
}

void putViewInForce(const std::string& text, int line) {
    ViewText view = capturedView();
    std::vector<ViewTextProblem> problems;
    parseViewText(text, view, problems);
    for (const ViewTextProblem& problem : restoreView(view))
        problems.push_back(problem);
    for (const ViewTextProblem& problem : problems)
        logMessage("ERROR: Tour \"%s\" line %d: the view text at its column %d: %s",
                   run.file.c_str(), line, problem.column, problem.what.c_str());
}

TourActions sceneActions() {
    TourActions actions;
    actions.setDate = [](double jdUt) { simulationClock().setJdUt(jdUt); };
    actions.setRate = [](double rate) { simulationClock().setRate(rate); };
    actions.goTo = goToNamed;
    actions.turn = turnRoundFollowed;
    actions.caption = showTourCaption;
    actions.command = [](const std::string& name) { runCommand(name.c_str()); };
    actions.view = putViewInForce;
    return actions;
}

bool readFile(const std::string& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    std::vector<char> block(largestTourFile);
    in.read(block.data(), largestTourFile);
    text.assign(block.data(), static_cast<size_t>(in.gcount()));
    return !in.bad();
}

} // namespace

bool startTour(const std::string& file, double& seconds) {
    std::string text;
    if (!readFile(file, text)) {
        logMessage("ERROR: Tour \"%s\" cannot be read.", file.c_str());
        return false;
    }
    const TourNames names{[](const std::string& name) { return bodyNamed(name) >= 0; },
                          [](const std::string& name) { return commandNamed(name.c_str()); }};
    std::vector<TourProblem> problems;
    std::vector<TourStep> steps = readTour(text, names, problems);
    for (const TourProblem& problem : problems)
        logMessage("ERROR: Tour \"%s\" line %d, column %d: %s; the line is left out.", file.c_str(),
                   problem.line, problem.column, problem.what.c_str());
    if (steps.empty()) {
        logMessage("ERROR: Tour \"%s\" has no step to play.", file.c_str());
        return false;
    }
    seconds = tourSeconds(steps);
    endTour();
    run.file = file;
    run.tourTime = 0.0;
    run.drawnOnce = false;
    run.lastMs = navRealTimeMs();
    run.player = std::make_unique<TourPlayer>(std::move(steps), sceneActions());
    logMessage("Tour \"%s\": %.0f seconds.", file.c_str(), seconds);
    return true;
}

bool tourPlaying() {
    return run.player != nullptr;
}

void updateTour() {
    if (!run.player)
        return;
    const u32 now = navRealTimeMs();
    // A flight asked for before the scene was first drawn would start from the bodies' places
    // before the animators put them: the steps wait one frame (a recording's first frame is
    // drawn twice, so its written frame 0 has them).
    if (!run.drawnOnce) {
        run.drawnOnce = true;
        run.lastMs = now;
        return;
    }
    const double seconds = run.player->paused() ? 0.0 : (now - run.lastMs) / 1000.0;
    run.lastMs = now;
    run.tourTime += seconds;
    if (run.captionUntil >= 0.0 && run.tourTime >= run.captionUntil - 1e-6)
        showTourCaption("", 0.0);
    if (!run.player->advance(seconds)) {
        logMessage("Tour \"%s\" played to its end.", run.file.c_str());
        endTour();
    }
}

bool handleTourKey(const SEvent::SKeyInput& key) {
    if (!run.player || !key.PressedDown)
        return false;
    if (key.Key == KEY_ESCAPE) {
        logMessage("Tour \"%s\" ended at Escape.", run.file.c_str());
        endTour();
        return true;
    }
    if (key.Key != KEY_SPACE)
        return false;
    const bool pause = !run.player->paused();
    run.player->setPaused(pause);
    if (pause) {
        run.heldRate = simulationClock().rate();
        simulationClock().setRate(0.0);
    } else {
        simulationClock().setRate(run.heldRate);
    }
    showHint(pause ? L"Tour paused: Space goes on, Escape ends it" : L"Tour goes on");
    return true;
}

void endTour() {
    if (run.player && run.player->paused())
        simulationClock().setRate(run.heldRate);
    run.player.reset();
    if (appContext.guienv &&
        appContext.guienv->getRootGUIElement()->getElementFromId(idTourCaption, false))
        showTourCaption("", 0.0);
}
