// The camera rig: the one owner of the viewer's cameras. It holds the viewer camera and the
// galaxy camera and which of them is shown, mouse look, the camera speed and its table, the
// ride-along choices (Look From, Look At), and the free flight of the movement keys; the camera is
// placed once a frame by the navigation's camera animator (NavCamera). The viewer asks the rig;
// the rig knows nothing of the viewer.
#pragma once

#include <irrlicht.h>

// The camera speeds of keys Z, X and C: free flight covers the multiplier times the slow share
// of the distance to the nearest surface per second.
struct CameraSpeedStep {
    const char* name;
    double multiplier;
};
constexpr int cameraSpeedCount = 3;
constexpr CameraSpeedStep cameraSpeedSteps[cameraSpeedCount] = {
    {"slow", 1.0}, {"medium", 4.0}, {"fast", 10.0}};

// The movement keys' directions: forwards and backwards along the view, sideways, up and down.
enum class Move { forward, backward, left, right, up, down };

// Global because the scene's camera animator, the event handler and the per-frame update all
// reach it; reset by resetCameraRig.
struct CameraRig {
    irr::scene::ICameraSceneNode* viewerCamera = nullptr;
    irr::scene::ICameraSceneNode* galaxyCamera = nullptr;
    bool galaxyView = false; // the galaxy camera is the active one
    bool mouseLook = false;  // the viewer camera turns with the mouse, the cursor hidden
    int speedStep = 0;       // index into cameraSpeedSteps
    // Ride-along choices: positions in the listed descriptions (from 1), 0 for none.
    irr::s32 lookFromIndex = 0;
    irr::s32 lookAtIndex = 0;
    unsigned heldMoves = 0; // movement keys held down in mouse look, one bit per Move
};

extern CameraRig cameraRig;

// Creates both cameras (after the maps, so that the viewer camera is placed after the bodies
// moved) with the viewer camera active, its mouse look off.
void createRigCameras();

// Forgets the cameras (the scene owns them) and every choice: the state before start-up.
void resetCameraRig();

// Space: the camera follows the mouse and the movement keys, the cursor hides; or back.
void toggleMouseLook();
// Leaves mouse look when it is on (a dialog or the Find field needs the mouse).
void leaveMouseLook();

// Galaxy: switches between the galaxy camera and the viewer camera, hiding the inside view's sky
// while the galaxy is seen from outside.
void toggleGalaxyView();

// The viewer camera's field of view (vertical), narrowed `steps` times by 1.25 (negative: wider),
// between 90 degrees and three arcminutes: a telescope's view of a planet from the Earth.
constexpr double widestFieldDegrees = 90.0, narrowestFieldDegrees = 0.02;
void zoomFieldOfView(int steps);
// Sets the field (degrees), kept within the zoom's range.
void setFieldOfViewDegrees(double degrees);
double fieldOfViewDegrees();
// A field narrower than the start-up one goes back to it: flying to a body frames it whole.
void widenToStartupField();

// Z, X, C: the camera speed step (0 to 2); other steps are ignored.
void setCameraSpeed(int step);
// The multiplier of the speed in force.
double cameraSpeedMultiplier();

// True while the camera rides with a body or aims at one (Camera dialog).
bool riding();
// The Camera dialog's choices: listed positions, 0 for none. A body looked at is selected.
void setRideChoices(irr::s32 lookFrom, irr::s32 lookAt);

// A movement key pressed or released: nearer or farther while riding, zoom and orbit while
// following, and while held in mouse look, flight in that direction.
void pressMove(Move move);
void releaseMove(Move move);
// True while the movement key is held in mouse look.
bool moveHeld(Move move);
