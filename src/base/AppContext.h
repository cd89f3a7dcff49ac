// The one global application record: display settings, frame clearing and every engine interface.
#pragma once

#include <irrlicht.h>

#include <string>

constexpr irr::u32 defaultMaxFps = 60;
class GameMap;

// What the viewer shows, kept in "config.dat" from one run to the next (keywords labels, orbits,
// constellations, timespeed, truelayout and place); the defaults are not written, so that older
// files read as before.
struct RememberedView {
    bool labels = false;
    bool orbits = false;
    double timeSpeed = 60.0; // simulated seconds per real second, the rate a pause resumes at
    bool constellations = false;
    bool trueLayout = false;
    // Where the observer stands, as one word the place reader takes ("Europe/Paris",
    // "48.8566,2.3522"); empty for no place. Checked where it is used, not when read.
    std::string place;

    bool operator==(const RememberedView& other) const {
        return labels == other.labels && orbits == other.orbits &&
               constellations == other.constellations && timeSpeed == other.timeSpeed &&
               trueLayout == other.trueLayout && place == other.place;
    }
};

struct AppContext {
    // Display settings, the nine of "config.dat".
    irr::u32 bitsPerPixel;
    irr::s32 width;
    irr::s32 height;
    irr::video::E_DRIVER_TYPE driverType;
    bool fullscreen;
    bool antialias;
    bool vsync;
    // Frame clearing, the arguments of every beginScene.
    bool clearZBuffer;
    bool clearBackBuffer;
    irr::video::SColor clearColor{255, 100, 120, 150};
    bool backgroundRendering;
    irr::u32 screenshotQuality;
    // Frames per second at most (keyword maxfps); 0 draws as fast as the renderer can.
    irr::u32 maxFps;
    // The bodies lit per pixel with eclipse shadows where the renderer has shaders (keyword
    // shadows; on unless a line turns it off).
    bool shadows;
    // Each body drawn where the camera sees it, at the moment its light left it (keyword
    // lighttime; on unless a line turns it off); off, at the clock's moment.
    bool lightTime;
    RememberedView view;
    // The device is the only engine object the program holds a reference to; the rest are borrowed.
    irr::IrrlichtDevice* device;
    irr::video::IVideoDriver* driver;
    irr::scene::ISceneManager* smgr;
    irr::scene::ISceneCollisionManager* collisionManager;
    irr::scene::IMeshManipulator* meshManipulator;
    irr::gui::ICursorControl* cursorControl;
    irr::gui::IGUIEnvironment* guienv;
    irr::gui::IGUISkin* skin;
    irr::io::IFileSystem* fileSystem;
    irr::IOSOperator* osOperator;
    irr::ILogger* logger;
    irr::ITimer* timer;
    // The program's own receiver, set by whoever assembles the program before the device starts.
    irr::IEventReceiver* eventReceiver;
    GameMap* map;
};

extern AppContext appContext;

// Zeroes the record, then sets the defaults: OpenGL, 800x600x32, windowed, vsync on,
// both buffers cleared to a dark blue, no background rendering, screenshot quality 100, at most
// 60 frames per second.
void initAppContext(AppContext& context);

// Fetches every engine interface from context.device into the record.
void fetchEngineInterfaces(AppContext& context);
