// The scene's map file names.
#include "map/SceneMapFiles.h"

const char* const sceneMapFiles[sceneMapFileCount] = {
    "maps/sun.xml",     "maps/mercury.xml", "maps/venus.xml",         "maps/earth.xml",
    "maps/mars.xml",    "maps/jupiter.xml", "maps/saturn.xml",        "maps/uranus.xml",
    "maps/neptune.xml", "maps/pluto.xml",   "maps/asteroid_belt.xml", "maps/kuiper_belt.xml",
    "maps/stars.xml",   "maps/galaxy.xml"};
