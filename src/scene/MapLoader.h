// Loading of map files into the scene: each kind element found anywhere in a file becomes an object
// of that kind, registered in the map before it reads its element.
#pragma once

#include <irrlicht.h>

class GameMap;

// Creates, registers and fills every object of one map file (logged at start and end); a file that
// cannot be opened or holds no element is an "ERROR: " line and adds nothing.
void loadMap(GameMap& map, const irr::core::stringc& fileName);
