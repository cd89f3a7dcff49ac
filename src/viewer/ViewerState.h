// The viewer's global state, shared by start-up, the per-frame update, the event handler and the
// dialogs. Everything here lives for the whole run; engine objects belong to the engine.
#pragma once

#include <irrlicht.h>

class GameObject;
class MapDescriptions;

// Time speeds: simulated seconds per real millisecond of the engine timer. The first two are
// stored one float step above the nearest value, so that speed x 1000 truncates to 60 and 3600.
constexpr irr::f32 timeSpeedMinute = 0x1.eb852p-5f; // 0.06000000238418579
constexpr irr::f32 timeSpeedHour = 0x1.cccccep+1f;  // 3.6000001430511475
constexpr irr::f32 timeSpeedDay = 86.4f;
constexpr irr::f32 timeSpeedWeek = 604.8f;
constexpr irr::f32 timeSpeedMonth = 2592.0f;

// Camera move speeds at the default time speed.
constexpr irr::f32 cameraSpeedSlow = 250.0f;
constexpr irr::f32 cameraSpeedMedium = 1000.0f;
constexpr irr::f32 cameraSpeedFast = 2500.0f;

// Element IDs of the main panel, the windows and the dialog controls.
enum ViewerElementId : irr::s32 {
    idExitButton = 111,
    idHelpButton = 222,
    idCameraButton = 333,
    idLabelsButton = 444,
    idSysInfoButton = 555,
    idOptionsButton = 667,
    idGalaxyButton = 778,
    idScreenshotButton = 888,
    idTimeButton1 = 911,
    idTimeButton5 = 915,
    idCameraSpeedZ = 921,
    idCameraSpeedX = 922,
    idCameraSpeedC = 923,
    idCameraWindow = 9999,
    idOptionsWindow = 9944,
    idSysInfoWindow = 8888,
    idDialogConfirm = 1,
    idDialogCancel = 2,
    idDriverCombo = 401,
    idResolutionCombo = 402,
    idFullscreenCheck = 403,
    idAntialiasCheck = 404,
    idVsyncCheck = 405,
    idBackgroundCheck = 406,
    idQualityScrollBar = 407,
    idQualityLabel = 408,
};

extern irr::f32 cameraBaseSpeed;
extern irr::f32 timeSpeed;
extern irr::s32 cursorRestoreCountdown;
extern irr::core::position2d<irr::s32> savedCursorPos;
extern const char monthNames[12][4];
extern irr::gui::IGUIInOutFader* fader;
extern bool mouseLook;
extern bool dialogOpen;
extern bool labelsVisible;
extern bool galaxyView;
extern GameObject* hoveredObject;
extern irr::gui::IGUIStaticText* dateText;
extern irr::gui::IGUIStaticText* distanceText;
extern irr::gui::IGUIStaticText* sysInfoText;
extern MapDescriptions* descriptions;
extern irr::s32 lookFromIndex;
extern irr::s32 lookAtIndex;
extern irr::gui::IGUIListBox* lookFromList;
extern irr::gui::IGUIListBox* lookAtList;
extern irr::scene::ICameraSceneNode* viewerCamera;
extern irr::scene::ICameraSceneNode* galaxyCamera;
extern bool fadeInStarted;
extern bool exitRequested;
// A screenshot asked for by the Screenshot command, taken once the frame is drawn.
extern bool screenshotPending;

// Puts every global back to its initial value and frees the description table, so that start-up
// (and each test) begins from the same state.
void resetViewerState();
