// The whole program on the NULL renderer in a prepared working folder: the real start-up order,
// a user's input through the device, the main loop's passes and the real shutdown.
#pragma once

#include "base/AppContext.h"

#include <irrlicht.h>

#include <string>

// A scratch working folder named name, filled with a copy of the folder source (none when
// empty).
std::string makeWorkFolder(const std::string& name, const std::string& source);

// The program's run-time folder when the build made one, else the small test scene.
std::string runtimeOrFixture();

class ProgramRun {
  public:
    // Enters the working folder, with HOME in its "home"; the program starts only with start().
    explicit ProgramRun(const std::string& workFolder);
    // Shuts the program down if it still runs and leaves the folder.
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // Start-up as the shell does it: settings from "config.dat", receiver, map, device, viewer.
    // The NULL renderer stands in for the one that the settings name, which are kept in
    // settingsRead. Returns everything logged; false in started when no device came up.
    std::string start();
    // One pass of the main loop with the window active, after timerUnits of simulated time.
    bool pass(irr::u32 timerUnits = 10);
    // A left click in the middle of the element, as a mouse gives it, then one pass.
    void click(irr::s32 id);
    void clickElement(irr::gui::IGUIElement* target);
    // The caption and text of the open message box, empty when none is open.
    std::wstring messageBoxText() const;
    // Presses the open message box's button, if a box is open.
    void closeMessageBox();
    // Escape, then passes until the loop ends; true when it ended within the one-second fade.
    bool endsOnEscape();
    // The shell's shutdown; returns its log.
    std::string shutDown();

    AppContext settingsRead{};
    bool started = false;

  private:
    std::string previousFolder;
    std::string previousHome;
};
