// The started-program harness of the robustness tests.
#include "robust/ProgramRun.h"

#include "app/Application.h"
#include "app/GameEventReceiver.h"
#include "app/MainLoop.h"
#include "base/ConfigFile.h"
#include "base/EngineDevice.h"
#include "base/SettingsFile.h"
#include "map/GameMap.h"
#include "support/TestEngine.h"
#include "support/UserInput.h"
#include "viewer/ScreenshotFile.h"
#include "viewer/Viewer.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace irr;

std::string makeWorkFolder(const std::string& name, const std::string& source) {
    std::string dir = makeScratchDir("robust/" + name);
    if (!source.empty()) {
        std::string copy = "cp -r '" + source + "/.' '" + dir + "/'";
        if (std::system(copy.c_str()) != 0)
            ADD_FAILURE() << "cannot copy " << source;
    }
    return dir;
}

std::string runtimeOrFixture() {
    std::string runtime = std::string(ORBIVANE_BINARY_DIR) + "/runtime";
    struct stat info;
    if (stat((runtime + "/maps").c_str(), &info) == 0)
        return runtime;
    return std::string(ORBIVANE_TEST_DATA) + "/viewer";
}

ProgramRun::ProgramRun(const std::string& workFolder) {
    // The shell's start-up looks for the user's settings and pictures: give it a home of its own.
    const char* home = getenv("HOME");
    previousHome = home ? home : "";
    setenv("HOME", (workFolder + "/home").c_str(), 1);
    char cwd[4096];
    if (getcwd(cwd, sizeof(cwd)))
        previousFolder = cwd;
    if (chdir(workFolder.c_str()) != 0)
        ADD_FAILURE() << "cannot enter " << workFolder;
}

ProgramRun::~ProgramRun() {
    if (started)
        shutDown();
    // The choices of the shell's start-up go back to those of a program that made none.
    useSettingsFiles("config.dat", "");
    useScreenshotFolder("");
    setenv("HOME", previousHome.c_str(), 1);
    if (!previousFolder.empty() && chdir(previousFolder.c_str()) != 0)
        ADD_FAILURE() << "cannot return to " << previousFolder;
}

std::string ProgramRun::start() {
    return TestEngine::captureLog([this] {
        initAppContext(appContext);
        readConfigFile("config.dat", appContext);
        settingsRead = appContext;
        appContext.driverType = video::EDT_NULL;
        appContext.eventReceiver = new GameEventReceiver();
        appContext.map = new GameMap();
        started = createEngineDevice(appContext);
        if (started) {
            appContext.logger->setLogLevel(ELL_INFORMATION);
            buildViewer();
        }
    });
}

bool ProgramRun::pass(u32 timerUnits) {
    appContext.timer->setTime(appContext.timer->getTime() + timerUnits);
    return appContext.device->run() && runLoopPass(appContext, true, updateFrame);
}

namespace {

gui::IGUIElement* openMessageBox() {
    // A modal box sits alone in a modal screen under the root.
    for (gui::IGUIElement* child : appContext.guienv->getRootGUIElement()->getChildren())
        for (gui::IGUIElement* inner : child->getChildren())
            if (inner->getType() == gui::EGUIET_MESSAGE_BOX)
                return inner;
    return nullptr;
}

} // namespace

void ProgramRun::click(s32 id) {
    clickElement(appContext.guienv->getRootGUIElement()->getElementFromId(id, true));
}

void ProgramRun::clickElement(gui::IGUIElement* target) {
    ASSERT_NE(target, nullptr) << "no such element";
    clickCenterOf(target, [this] { pass(); });
    pass();
}

std::wstring ProgramRun::messageBoxText() const {
    gui::IGUIElement* box = openMessageBox();
    if (!box)
        return L"";
    std::wstring text = box->getText();
    for (gui::IGUIElement* child : box->getChildren())
        if (child->getType() == gui::EGUIET_STATIC_TEXT)
            text += std::wstring(L"|") + child->getText();
    return text;
}

void ProgramRun::closeMessageBox() {
    if (gui::IGUIElement* box = openMessageBox()) {
        for (gui::IGUIElement* child : box->getChildren())
            if (child->getType() == gui::EGUIET_BUTTON) {
                clickElement(child);
                return;
            }
    }
}

bool ProgramRun::endsOnEscape() {
    // Escape is ignored while a message box is open, as for a user: close it first.
    closeMessageBox();
    postKey(KEY_ESCAPE, true);
    postKey(KEY_ESCAPE, false);
    // The fade-out lasts one second of the engine timer, which counts real milliseconds.
    for (int i = 0; i < 20; ++i)
        if (!pass(100))
            return true;
    return false;
}

std::string ProgramRun::shutDown() {
    started = false;
    return TestEngine::captureLog([] { shutDownApplication(appContext); });
}
