// The viewer's own state, shared by start-up, the per-frame update, the event handler and the
// dialogs. It is global because the engine calls the event handler with nothing but the event;
// everything here lives for the whole run, and engine objects belong to the engine. The camera is
// the camera rig's (nav/CameraRig), the clock's controls are the clock's (clock/ClockControls).
#pragma once

#include <irrlicht.h>

struct ViewerState {
    irr::gui::IGUIInOutFader* fader = nullptr;
    bool fadeInStarted = false;
    bool exitRequested = false;
    // A modal dialog or message box is open: keys and scene clicks wait.
    bool dialogOpen = false;
    // A screenshot asked for by the Screenshot command, taken once the frame is drawn.
    bool screenshotPending = false;
    irr::gui::IGUIStaticText* dateText = nullptr;
    irr::gui::IGUIStaticText* distanceText = nullptr;
    irr::gui::IGUIStaticText* fieldText = nullptr;   // the field of view, beside the distance
    irr::gui::IGUIStaticText* sysInfoText = nullptr; // while System Information is open
};

extern ViewerState viewerState;

// The viewer's state back to its initial values, so that start-up (and each test) begins from the
// same state; the other owners reset their own (resetForStartup does all of them).
void resetViewerState();
