// The started-viewer fixture and its input helpers.
#include "viewer/ViewerFixture.h"
#include "map/ObjectLookup.h"

#include "app/GameEventReceiver.h"
#include "base/AppContext.h"
#include "clock/SimClock.h"
#include "map/GameMap.h"
#include "map/GameObject.h"
#include "nav/BodyCatalog.h"
#include "nav/BodyLabels.h"
#include "nav/NavState.h"
#include "support/UserInput.h"
#include "viewer/Viewer.h"
#include "viewer/ViewerEvents.h"
#include "viewer/ViewerState.h"

#include <cstdlib>
#include <ctime>
#include <unistd.h>

using namespace irr;

u32 ViewerTest::realTimeMs = 0;

namespace {

u32 testClock() {
    return ViewerTest::realTimeMs;
}

} // namespace

void ViewerTest::SetUp() {
    resetViewerState();
    realTimeMs = 1000;
    setNavClock(testClock);
    // The clock outlives a viewer: each test starts it afresh (start-up sets its date).
    simulationClock() = SimClock();
    engine = std::make_unique<TestEngine>();
    appContext.eventReceiver = new GameEventReceiver();
    appContext.device->setEventReceiver(appContext.eventReceiver);
    workDir = makeScratchDir(std::string("viewer/") +
                             testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string copy = "cp -r '" ORBIVANE_TEST_DATA "/viewer/.' '" + workDir + "/'";
    ASSERT_EQ(std::system(copy.c_str()), 0);
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof(cwd)), nullptr);
    previousDir = cwd;
    ASSERT_EQ(chdir(workDir.c_str()), 0);
    beforeBuild();
    // A running program's engine timer starts at the wall clock's milliseconds; a fader made at
    // timer value 0 would count as still fading.
    // The engine's virtual timer is shared by every device of the process: each test starts it
    // afresh at real speed.
    appContext.timer->setSpeed(1.0f);
    appContext.timer->setTime(1000000);
    startLog = TestEngine::captureLog([this] {
        buildViewer();
        // The fade-in starts on the first frame and ends a second (1000 timer milliseconds) later.
        frame();
        frameAfter(1100);
    });
    ASSERT_FALSE(viewerState.fader->isVisible());
}

void ViewerTest::TearDown() {
    releaseDescriptionTable();
    resetViewerState();
    setNavClock(nullptr);
    appContext.device->setEventReceiver(nullptr);
    delete appContext.eventReceiver;
    appContext.eventReceiver = nullptr;
    engine.reset();
    if (!previousDir.empty()) {
        EXPECT_EQ(chdir(previousDir.c_str()), 0);
    }
}

gui::IGUIElement* ViewerTest::root() const {
    return appContext.guienv->getRootGUIElement();
}

gui::IGUIElement* ViewerTest::element(s32 id) const {
    return root()->getElementFromId(id, true);
}

void ViewerTest::click(gui::IGUIElement* target) {
    ASSERT_NE(target, nullptr);
    clickCenterOf(target, [this] { frame(); });
}

void ViewerTest::pressKey(EKEY_CODE key) {
    postKey(key, true);
    postKey(key, false);
}

bool ViewerTest::keyDownResult(EKEY_CODE key) {
    return handleViewerEvent(keyEvent(key, true));
}

bool ViewerTest::frame() {
    realTimeMs += 16;
    appContext.driver->beginScene(true, true, appContext.clearColor);
    if (!updateFrame())
        return false;
    appContext.smgr->drawAll();
    appContext.guienv->drawAll();
    finishFrame();
    appContext.driver->endScene();
    return true;
}

bool ViewerTest::frameAfter(u32 timerUnits) {
    appContext.timer->setTime(appContext.timer->getTime() + timerUnits);
    return frame();
}

void ViewerTest::framesFor(u32 milliseconds) {
    for (u32 passed = 0; passed < milliseconds; passed += 16)
        frame();
}

gui::IGUIWindow* ViewerTest::messageBox() const {
    // A modal box sits alone in a modal screen under the root.
    for (gui::IGUIElement* child : root()->getChildren())
        for (gui::IGUIElement* inner : child->getChildren())
            if (inner->getType() == gui::EGUIET_MESSAGE_BOX)
                return static_cast<gui::IGUIWindow*>(inner);
    return nullptr;
}

std::wstring ViewerTest::messageCaption() const {
    gui::IGUIWindow* box = messageBox();
    return box ? box->getText() : L"";
}

std::wstring ViewerTest::messageText() const {
    gui::IGUIWindow* box = messageBox();
    if (!box)
        return L"";
    // The text itself, or inside the frame that scrolls a long one.
    for (gui::IGUIElement* child : box->getChildren()) {
        if (child->getType() != gui::EGUIET_STATIC_TEXT)
            continue;
        if (child->getChildren().empty())
            return child->getText();
        return (*child->getChildren().begin())->getText();
    }
    return L"";
}

void ViewerTest::closeMessageBox() {
    gui::IGUIWindow* box = messageBox();
    ASSERT_NE(box, nullptr);
    for (gui::IGUIElement* child : box->getChildren()) {
        if (child->getType() == gui::EGUIET_BUTTON && std::wstring(child->getText()) == L"Close") {
            click(child);
            return;
        }
    }
    ADD_FAILURE() << "the message box has no Close button";
}

GameObject* ViewerTest::object(const char* name) const {
    for (s32 i = 0; i < appContext.map->getObjectCount(); ++i)
        if (appContext.map->getObject(i)->name == name)
            return appContext.map->getObject(i);
    return nullptr;
}

namespace {

void collectButtons(gui::IGUIElement* element, std::vector<gui::IGUIElement*>& buttons) {
    for (gui::IGUIElement* child : element->getChildren()) {
        if (child->getType() == gui::EGUIET_BUTTON && child->isVisible())
            buttons.push_back(child);
        collectButtons(child, buttons);
    }
}

} // namespace

std::vector<gui::IGUIElement*> ViewerTest::visibleButtons() const {
    std::vector<gui::IGUIElement*> buttons;
    collectButtons(root(), buttons);
    return buttons;
}

s32 ViewerTest::labelCount() const {
    s32 count = 0;
    for (const Body& body : bodies())
        count += body.listedPosition > 0 ? 1 : 0;
    return count;
}

s32 ViewerTest::visibleLabelCount() const {
    s32 count = 0;
    for (s32 i = 0; i < static_cast<s32>(bodies().size()); ++i)
        count += labelOpacity(i) > 0.0f ? 1 : 0;
    return count;
}

void setTimeZone(const char* zone, std::string& previous, bool& hadPrevious) {
    const char* current = getenv("TZ");
    hadPrevious = current != nullptr;
    previous = current ? current : "";
    setenv("TZ", zone, 1);
    tzset();
}

void restoreTimeZone(const std::string& previous, bool hadPrevious) {
    if (hadPrevious)
        setenv("TZ", previous.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}
