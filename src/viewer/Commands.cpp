// The rows of the command table and the look-ups by name, key and button.
#include "viewer/Commands.h"

#include "clock/ClockControls.h"
#include "nav/CameraRig.h"
#include "nav/FieldFit.h"
#include "nav/FindBox.h"
#include "nav/NavCamera.h"
#include "nav/NavPanel.h"
#include "nav/NavState.h"
#include "nav/ViewUp.h"
#include "nav/WorldFrame.h"
#include "viewer/CameraDialog.h"
#include "viewer/DateDialog.h"
#include "viewer/ElementIds.h"
#include "viewer/EventsWindow.h"
#include "viewer/FactsPanel.h"
#include "viewer/GroundCommand.h"
#include "viewer/InfoWindows.h"
#include "viewer/OptionsDialog.h"
#include "viewer/OrbitLines.h"
#include "viewer/PlaceDialog.h"
#include "viewer/Screenshot.h"
#include "viewer/ToursDialog.h"
#include "viewer/ViewCapture.h"
#include "viewer/ViewerCommands.h"

#include <cstring>

using namespace irr;

namespace {

constexpr KeyChord key(EKEY_CODE code, KeyModifier modifier = KeyModifier::any) {
    return {code, modifier, 0};
}
// A key known by the character it types, whatever the keyboard's layout.
constexpr KeyChord typed(wchar_t character) {
    return {KEY_KEY_CODES_COUNT, KeyModifier::any, character};
}

// The commands that act on the solar system explain themselves in the galaxy view; their keys
// never get this far there.
template <void (*action)()> void inSolarSystem() {
    if (cameraRig.galaxyView)
        showGalaxyViewHint();
    else
        action();
}

void findCommand() {
    if (findBoxOpen()) {
        closeFindBox();
        return;
    }
    leaveMouseLook(); // the field needs the keyboard and the list the mouse
    openFindBox();
}

// The dialog needs the mouse: mouse look would hide the cursor and turn the camera.
void dateCommand() {
    leaveMouseLook();
    openDateDialog();
}

// The place dialog needs the mouse and the keyboard, as the date dialog does.
void placeCommand() {
    leaveMouseLook();
    openPlaceDialog();
}

// The window needs the mouse, as the date dialog does.
void eventsCommand() {
    leaveMouseLook();
    openEventsWindow();
}

template <int step> void timeStep() {
    clockControls().runAtStep(step);
}
template <int step> void cameraSpeed() {
    setCameraSpeed(step);
}
template <Move move> void moveStart() {
    pressMove(move);
}
template <Move move> void moveEnd() {
    releaseMove(move);
}

const KeyModifier bare = KeyModifier::none;

// One line for both pairs: Help must fit the smallest window.
const wchar_t* const zooms = L"Field of view narrower, wider (also Ctrl + wheel); in the true "
                             L"layout, bodies larger, smaller in their places";
const wchar_t* const timeSpeeds =
    L"Time runs 1 minute, 1 hour, 1 day, 7 days or 30 days per second";
const wchar_t* const finerSpeeds = L"Time slower, faster: finer steps, up to a year per second";
const wchar_t* const daySteps =
    L"Clock back, forward a day; a sidereal day (the stars back in place)";
const wchar_t* const cameraSpeeds = L"Camera speed slow, medium or fast";
const wchar_t* const alongView =
    L"Forwards, backwards: fly with mouse look, zoom while following, nearer or farther riding";
const wchar_t* const sideways = L"Left, right: fly with mouse look, turn round the followed body";
const wchar_t* const upDown = L"Turn up or down round the followed body";

// Rows in the order Help lists them. Release and passOn only where a key needs them.
// clang-format off
const Command table[] = {
    {"app.exit", {key(KEY_ESCAPE)}, L"Exit",
     L"End the program (Escape closes the topmost window first)", beginExit},
    {"app.help", {}, L"Help", L"Show the help window", showHelp},
    {"app.options", {}, L"Options", L"Set the renderer and the screen mode", openOptionsDialog},
    {"app.sysinfo", {}, L"SysInfo", L"Show or hide the frame rate and system data",
     toggleSystemInformation},
    {"view.labels", {key(KEY_KEY_L)}, L"Labels", L"Show or hide the names of the bodies",
     toggleLabels},
    {"camera.dialog", {}, L"Camera", L"Ride along with one body and look at another",
     openCameraDialog},
    {"app.screenshot", {}, L"Screenshot", L"Save a picture of the window", requestScreenshot},
    // Before C and V alone: with Control they copy and paste, as everywhere.
    {"view.copy", {key(KEY_KEY_C, KeyModifier::control)}, nullptr,
     L"Copy the view as one line of text, to pass on", copyViewToClipboard},
    {"view.paste", {key(KEY_KEY_V, KeyModifier::control)}, nullptr,
     L"Put back a view copied as text", pasteViewFromClipboard},
    {"view.galaxy", {}, L"Galaxy", L"Show the Milky Way from outside, and back",
     toggleGalaxyView},
    {"view.orbits", {key(KEY_KEY_O)}, L"Orbits", L"Show or hide the orbits of the planets and moons",
     toggleOrbitLines},
    {"view.minororbits", {key(KEY_KEY_M, bare)}, nullptr,
     L"Add or take away the orbits of the comets, asteroids and dwarf planets",
     toggleMinorOrbitLines},
    {"view.constellations", {key(KEY_KEY_K)}, L"Figures",
     L"Show or hide the constellation figures and names", toggleConstellations},
    {"view.layout", {key(KEY_KEY_V)}, L"True scale",
     L"Switch between the overview and true distances and sizes", toggleTrueLayout},
    {"find.open", {typed(L'/'), key(KEY_DIVIDE), key(KEY_KEY_F, KeyModifier::control)}, L"Find",
     L"Find a body by name", inSolarSystem<findCommand>},
    {"camera.goto", {key(KEY_KEY_G, bare)}, L"Go to",
     L"Fly to the selected body and follow it; again: 10 times closer",
     inSolarSystem<goToSelected>},
    {"camera.home", {key(KEY_KEY_H, bare)}, L"Home", L"Fly back to the start-up view",
     inSolarSystem<goHome>},
    {"view.facts", {key(KEY_KEY_I, bare)}, nullptr,
     L"Show or hide the selected body's facts: distances, light time, place in the sky, phase",
     toggleFactsPanel},
    {"events.open", {key(KEY_KEY_E, bare)}, L"Events",
     L"List eclipses, transits and other events; choose one to go and watch it",
     inSolarSystem<eventsCommand>},
    {"time.minute", {key(KEY_KEY_1)}, L"1", L"1 minute per second", timeStep<0>, nullptr, false,
     timeSpeeds},
    {"time.hour", {key(KEY_KEY_2)}, L"2", L"1 hour per second", timeStep<1>, nullptr, false,
     timeSpeeds},
    {"time.day", {key(KEY_KEY_3)}, L"3", L"1 day per second", timeStep<2>, nullptr, false,
     timeSpeeds},
    {"time.week", {key(KEY_KEY_4)}, L"4", L"7 days per second", timeStep<3>, nullptr, false,
     timeSpeeds},
    {"time.month", {key(KEY_KEY_5)}, L"5", L"30 days per second", timeStep<4>, nullptr, false,
     timeSpeeds},
    {"time.real", {key(KEY_KEY_0)}, nullptr, L"Real time: forwards at 1 second per second",
     [] { clockControls().realTime(); }},
    {"time.pause", {key(KEY_KEY_P)}, L"P", L"Pause or resume",
     [] { clockControls().togglePause(); }},
    {"time.reverse", {key(KEY_KEY_R)}, L"R", L"Run time backwards or forwards again",
     [] { clockControls().reverse(); }},
    {"time.slower", {typed(L'<'), typed(L',')}, nullptr, L"Time slower by a step",
     [] { clockControls().slower(); }, nullptr, false, finerSpeeds},
    {"time.faster", {typed(L'>'), typed(L'.')}, nullptr, L"Time faster by a step",
     [] { clockControls().faster(); }, nullptr, false, finerSpeeds},
    {"time.dayback", {key(KEY_LEFT, KeyModifier::control)}, nullptr, L"Back a day",
     [] {
         clockControls().step(-1.0);
         clearCaption();
     }, nullptr, false, daySteps},
    {"time.dayforward", {key(KEY_RIGHT, KeyModifier::control)}, nullptr, L"Forward a day",
     [] {
         clockControls().step(1.0);
         clearCaption();
     }, nullptr, false, daySteps},
    {"time.siderealback", {key(KEY_DOWN, KeyModifier::control)}, nullptr,
     L"Back a sidereal day", [] {
         clockControls().step(-ClockControls::siderealDayDays);
         clearCaption();
     },
     nullptr, false, daySteps},
    {"time.siderealforward", {key(KEY_UP, KeyModifier::control)}, nullptr,
     L"Forward a sidereal day", [] {
         clockControls().step(ClockControls::siderealDayDays);
         clearCaption();
     },
     nullptr, false, daySteps},
    {"time.now", {key(KEY_KEY_N)}, L"N", L"Back to now, running forwards at 1 minute per second",
     [] {
         clockControls().backToNow();
         clearCaption();
     }},
    // Before T alone, which takes T with any modifier.
    {"tours.open", {key(KEY_KEY_T, KeyModifier::control)}, nullptr,
     L"Play a tour: Space pauses it, Escape ends it", inSolarSystem<openToursDialog>},
    {"time.date", {key(KEY_KEY_T)}, L"T", L"Set the date and time", dateCommand},
    {"place.choose", {key(KEY_KEY_Y)}, nullptr, L"Choose the place you stand at", placeCommand},
    {"place.ground", {key(KEY_KEY_J)}, nullptr,
     L"Stand on the ground at the chosen place, or fly back out", toggleGround},
    {"camera.zoomin", {typed(L'+')}, nullptr, L"Narrow the field of view",
     [] { zoomFieldOfView(1); }, nullptr, false, zooms},
    {"camera.zoomout", {typed(L'-')}, nullptr, L"Widen the field of view",
     [] { zoomFieldOfView(-1); }, nullptr, false, zooms},
    {"view.larger", {typed(L']')}, nullptr, L"Draw the bodies twice as large",
     [] { magnifyBodies(1); }, nullptr, false, zooms},
    {"view.smaller", {typed(L'[')}, nullptr, L"Draw the bodies half as large",
     [] { magnifyBodies(-1); }, nullptr, false, zooms},
    {"camera.fit", {key(KEY_KEY_F, bare)}, nullptr,
     L"Zoom so that the selected body fills a third of the view", fitSelectedInView},
    {"view.up", {key(KEY_KEY_U, bare)}, nullptr,
     L"Up is the celestial pole, or the ecliptic's north", toggleEclipticUp},
    {"camera.slow", {key(KEY_KEY_Z)}, L"Z", L"Slow camera", cameraSpeed<0>, nullptr, false,
     cameraSpeeds},
    {"camera.medium", {key(KEY_KEY_X)}, L"X", L"Medium camera speed", cameraSpeed<1>, nullptr,
     false, cameraSpeeds},
    {"camera.fast", {key(KEY_KEY_C)}, L"C", L"Fast camera", cameraSpeed<2>, nullptr, false,
     cameraSpeeds},
    {"camera.mouselook", {key(KEY_SPACE)}, nullptr,
     L"Mouse look on or off: the mouse turns the camera, the movement keys fly", toggleMouseLook,
     nullptr, true},
    {"camera.forward", {key(KEY_KEY_W), key(KEY_UP)}, nullptr, L"Forwards",
     moveStart<Move::forward>, moveEnd<Move::forward>, false, alongView},
    {"camera.backward", {key(KEY_KEY_S), key(KEY_DOWN)}, nullptr, L"Backwards",
     moveStart<Move::backward>, moveEnd<Move::backward>, false, alongView},
    {"camera.left", {key(KEY_KEY_A), key(KEY_LEFT)}, nullptr, L"Left",
     moveStart<Move::left>, moveEnd<Move::left>, false, sideways},
    {"camera.right", {key(KEY_KEY_D), key(KEY_RIGHT)}, nullptr, L"Right",
     moveStart<Move::right>, moveEnd<Move::right>, false, sideways},
    {"camera.up", {key(KEY_PRIOR)}, nullptr, L"Turn up round the followed body",
     moveStart<Move::up>, moveEnd<Move::up>, false, upDown},
    {"camera.down", {key(KEY_NEXT)}, nullptr, L"Turn down round the followed body",
     moveStart<Move::down>, moveEnd<Move::down>, false, upDown},
};
// clang-format on

constexpr int tableSize = static_cast<int>(sizeof(table) / sizeof(table[0]));

bool matches(const KeyChord& chord, const SEvent::SKeyInput& key) {
    if (chord.character != 0 && key.Char == chord.character)
        return true;
    if (chord.key == KEY_KEY_CODES_COUNT || chord.key != key.Key)
        return false;
    return chord.modifier == KeyModifier::any ||
           key.Control == (chord.modifier == KeyModifier::control);
}

} // namespace

const Command* commandTable() {
    return table;
}

int commandCount() {
    return tableSize;
}

const Command* commandNamed(const char* name) {
    for (const Command& command : table)
        if (std::strcmp(command.name, name) == 0)
            return &command;
    return nullptr;
}

bool runCommand(const char* name) {
    const Command* command = commandNamed(name);
    if (command)
        command->run();
    return command != nullptr;
}

void releaseKey(const SEvent::SKeyInput& key) {
    // By the key alone: Control pressed or let go while it was held must not leave a move on.
    for (const Command& command : table)
        for (const KeyChord& chord : command.keys)
            if (command.release && chord.key == key.Key && chord.key != KEY_KEY_CODES_COUNT) {
                command.release();
                break;
            }
}

const Command* commandOfKey(const SEvent::SKeyInput& key) {
    for (const Command& command : table)
        for (const KeyChord& chord : command.keys)
            if (matches(chord, key))
                return &command;
    return nullptr;
}

s32 commandButtonId(const char* name) {
    const Command* command = commandNamed(name);
    if (!command || !command->button)
        return -1;
    return idFirstCommandButton + static_cast<s32>(command - table);
}

const Command* commandOfButton(s32 id) {
    const s32 row = id - idFirstCommandButton;
    if (row < 0 || row >= tableSize || !table[row].button)
        return nullptr;
    return &table[row];
}
