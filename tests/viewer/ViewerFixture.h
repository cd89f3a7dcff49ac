// A started viewer on the NULL driver: buildViewer run in a scratch folder holding the small scene
// of tests/data/viewer, the program's event receiver installed, the start-up fade-in over.
#pragma once

#include "support/TestEngine.h"

#include <gtest/gtest.h>
#include <irrlicht.h>

#include <memory>
#include <string>
#include <vector>

class GameObject;

class ViewerTest : public testing::Test {
  public:
    // The navigation's real-time clock in the tests, advanced by every frame.
    static irr::u32 realTimeMs;

  protected:
    void SetUp() override;
    void TearDown() override;

    // Hook for tests that change settings before start-up.
    virtual void beforeBuild() {}

    // The scratch working folder; the fixture's files are copied into it.
    std::string workDir;
    // Everything logged by start-up and the first two frames.
    std::string startLog;

    irr::gui::IGUIElement* element(irr::s32 id) const;
    irr::gui::IGUIElement* root() const;
    // Left click through the device at the middle of the element, as a user's mouse gives it:
    // the cursor moves there, a frame is drawn, the button goes down and up.
    void click(irr::gui::IGUIElement* target);
    void clickId(irr::s32 id) { click(element(id)); }
    // Key press and release through the device.
    void pressKey(irr::EKEY_CODE key);
    // The handler's own answer for one key-down event.
    static bool keyDownResult(irr::EKEY_CODE key);
    // One frame: update, then the scene and the interface drawn, then the end-of-frame step.
    bool frame();
    // Advances the engine timer and runs a frame.
    bool frameAfter(irr::u32 timerUnits);
    // Frames for `milliseconds` of the navigation's real-time clock, which the fixture steps by
    // hand: 16 ms a frame.
    void framesFor(irr::u32 milliseconds);
    // The open message box (the modal one of showMessageBox), or null.
    irr::gui::IGUIWindow* messageBox() const;
    // Caption and text of that box.
    std::wstring messageCaption() const;
    std::wstring messageText() const;
    // Presses the box's "Close" button.
    void closeMessageBox();
    GameObject* object(const char* name) const;
    // Bodies that can carry a label, and those whose label shows (or is fading).
    irr::s32 labelCount() const;
    irr::s32 visibleLabelCount() const;
    // Every visible button, wherever it sits in the tree (the navigation's in a strip of their
    // own).
    std::vector<irr::gui::IGUIElement*> visibleButtons() const;

  private:
    std::unique_ptr<TestEngine> engine;
    std::string previousDir;
};

// Runs fn with the TZ variable set to zone; restores the previous zone afterwards.
template <typename Fn> void withTimeZone(const char* zone, Fn fn);

void setTimeZone(const char* zone, std::string& previous, bool& hadPrevious);
void restoreTimeZone(const std::string& previous, bool hadPrevious);

template <typename Fn> void withTimeZone(const char* zone, Fn fn) {
    std::string previous;
    bool hadPrevious = false;
    setTimeZone(zone, previous, hadPrevious);
    fn();
    restoreTimeZone(previous, hadPrevious);
}
